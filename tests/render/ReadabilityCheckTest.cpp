// The readability check on small scenes: contrast under the glyphs, the
// larger-text threshold, cover by later pictures, and labels under a popup's
// backdrop.
#include "engine/content/Label.h"
#include "engine/render/Contrast.h"
#include "engine/render/ReadabilityCheck.h"
#include "render/RenderFixture.h"

using namespace engine;

namespace {

// Builds small scenes out of flat panels and labels on the 1024 x 768 canvas, has readFrame
// examine them, then looks up one label's reading by its path and checks the verdict and the
// measured values. Stacking carries the meaning: a panel added before a label at the same depth is
// its background, while a panel at depth 1 or 2 is drawn over it. The scene must be complete
// before read() is called, since the report describes that one frame.
class ReadabilityTest : public RenderTest {
 protected:
  Label* label(const std::string& name, Vec2 at, Color3 fill, float size = 20, Node* parent = nullptr) {
    Label* l = Label::createWithSystemFont("Level 12 ready", "Arial", size);
    l->setName(name);
    l->setColor(fill);
    l->setPosition(at);
    (parent ? parent : scene_)->addChild(l);
    return l;
  }
  ReadabilityReport read() { return readFrame(*renderer_, director()); }
  // Points into the report's own list, so the report has to be a named local that outlives the
  // pointer. Null means the label was not read at all, which several tests expect.
  static const LabelReading* find(const ReadabilityReport& report, const std::string& path) {
    for (const LabelReading& r : report.labels)
      if (r.path == path) return &r;
    return nullptr;
  }
};

// The contrast expected from the two flat colours alone, with no drawing involved.
double ratio(Color3 a, Color3 b) { return contrastRatio(relativeLuminance(a.r, a.g, a.b), relativeLuminance(b.r, b.g, b.b)); }

struct ContrastCase {
  const char* name;
  Color3 fill, panel;
  float size;
  int opacity;
  bool passes;
};

// The parameter interface is mixed in separately because ReadabilityTest already brings the gtest
// base class.
class ContrastTest : public ReadabilityTest, public ::testing::WithParamInterface<ContrastCase> {};

TEST_P(ContrastTest, ComparesTheDrawnFillWithWhatLiesUnderTheGlyphs) {
  const ContrastCase& c = GetParam();
  panel(nullptr, {512, 384}, {600, 200}, c.panel);
  label("Caption", {512, 384}, c.fill, c.size)->setOpacity(std::uint8_t(c.opacity));
  const ReadabilityReport report = read();
  const LabelReading* r = find(report, "Caption");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->fails(), !c.passes) << "contrast " << r->contrast << " needed " << r->needed;
  EXPECT_NEAR(r->size, c.size, 0.01);
  // A translucent fill blends with the panel, so the ratio of the plain colours holds only at full
  // opacity. White at 64 over black is drawn as about grey 64, roughly 2:1 instead of 21:1.
  if (c.opacity == 255) {
    EXPECT_NEAR(r->contrast, ratio(c.fill, c.panel), 0.15);
  }
  EXPECT_TRUE(near({r->under.r, r->under.g, r->under.b, 255}, {c.panel.r, c.panel.g, c.panel.b, 255}, 2));
}

// The two grey cases share one ratio, about 3.95:1, so only the text size decides between pass and
// fail.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContrastTest,
    ::testing::Values(ContrastCase{"WhiteOnNearBlack", {255, 255, 255}, {32, 32, 32}, 20, 255, true},
                      ContrastCase{"DarkOnDark", {60, 50, 40}, {40, 32, 32}, 20, 255, false},
                      ContrastCase{"GreyOnWhiteLarge", {128, 128, 128}, {255, 255, 255}, 30, 255, true},
                      ContrastCase{"GreyOnWhiteSmall", {128, 128, 128}, {255, 255, 255}, 18, 255, false},
                      ContrastCase{"FaintWhiteOnBlack", {255, 255, 255}, {0, 0, 0}, 20, 64, false}),
    [](const ::testing::TestParamInfo<ContrastCase>& info) { return std::string(info.param.name); });

TEST_F(ReadabilityTest, AnOutlinedLabelIsMeasuredAgainstItsOutline) {
  panel(nullptr, {512, 384}, {600, 200}, {40, 30, 30});
  Label* l = label("Outlined", {512, 384}, {20, 20, 20}, 30);
  // Fill against panel is only about 1.1:1; the pass has to come from the white ring, about 18:1
  // against the fill.
  l->enableOutline({255, 255, 255, 255}, 3);
  const ReadabilityReport report = read();
  const LabelReading* r = find(report, "Outlined");
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->fails()) << r->contrast;
}

// A ring in the fill's own colour (a bolder stroke) does not stand between
// the text and its background: the label reads against the background.
TEST_F(ReadabilityTest, AnOutlineInTheFillsOwnColourLeavesTheLabelToItsBackground) {
  struct Case {
    Color3 panel;
    bool passes;
  };
  for (const Case c : {Case{{248, 232, 200}, true}, Case{{120, 60, 20}, false}}) {
    // Clears the previous case, so that "Bold" names one label and the old panel is gone.
    scene_->removeAllChildren();
    panel(nullptr, {512, 384}, {600, 200}, c.panel);
    Label* l = label("Bold", {512, 384}, {131, 58, 0}, 40);
    l->enableOutline({131, 58, 0, 150}, 1);
    const ReadabilityReport report = read();
    const LabelReading* r = find(report, "Bold");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->fails(), !c.passes) << r->contrast;
    // The colour under the glyphs must be the panel's, which shows that the ring was not taken for
    // the background.
    EXPECT_TRUE(near({r->under.r, r->under.g, r->under.b, 255}, {c.panel.r, c.panel.g, c.panel.b, 255}, 2));
  }
}

TEST_F(ReadabilityTest, AnOpaquePanelDrawnOverHalfTheLabelFailsIt) {
  panel(nullptr, {512, 384}, {600, 200}, {0, 0, 0});
  Label* l = label("Hidden", {512, 384}, {255, 255, 255}, 30);
  // With a width of 200 the half is 100, so the opaque panel is centred at 462 and spans 412 to
  // 512.
  const float halfWidth = l->contentSize().width / 2;
  // Over the left half; a translucent one over the right half does not hide it.
  panel(nullptr, {512 - halfWidth / 2, 384}, {halfWidth, 80}, {200, 90, 40}, 1);
  panel(nullptr, {512 + halfWidth / 2, 384}, {halfWidth, 80}, {200, 90, 40}, 1)->setOpacity(120);
  const ReadabilityReport report = read();
  const LabelReading* r = find(report, "Hidden");
  ASSERT_TRUE(r);
  EXPECT_NEAR(r->covered, 0.5, 0.08);
  EXPECT_TRUE(r->coverFails());
  EXPECT_FALSE(r->contrastFails());
  ASSERT_EQ(report.failing().size(), 1u);
}

TEST_F(ReadabilityTest, ALabelHiddenWholeIsNotRead) {
  panel(nullptr, {512, 384}, {600, 200}, {0, 0, 0});
  label("Old", {512, 384}, {255, 255, 255}, 30);
  panel(nullptr, {512, 384}, {600, 100}, {40, 30, 20}, 1);
  const ReadabilityReport report = read();
  // Full cover drops the label from the report, whereas half cover keeps it as a failure.
  EXPECT_FALSE(find(report, "Old"));
}

TEST_F(ReadabilityTest, LabelsUnderAPopupsBackdropAreNotRead) {
  panel(nullptr, {512, 384}, {1024, 768}, {20, 20, 20});
  label("Beneath", {300, 384}, {255, 255, 255});
  // The popup: a translucent backdrop over the whole screen, its panel over
  // the label beneath, and its own label.
  panel(nullptr, {512, 384}, {1400, 1400}, {0, 0, 0}, 1)->setOpacity(150);
  // Left unnamed, so its part of the title's path is "-". It spans x 150 to 650 and y 234 to 534,
  // around the label beneath.
  Sprite* popup = panel(nullptr, {400, 384}, {500, 300}, {250, 240, 220}, 2);
  label("Title", {250, 150}, {90, 40, 10}, 24, popup);
  const ReadabilityReport report = read();
  EXPECT_FALSE(find(report, "Beneath"));
  const LabelReading* title = find(report, "-/Title");
  ASSERT_TRUE(title);
  EXPECT_FALSE(title->fails()) << title->contrast;
}

// Dark grey on near-black would fail if read, so an empty list shows that all three labels were
// skipped: one far outside the screen, one of spaces only, one at zero opacity.
TEST_F(ReadabilityTest, LabelsOffTheScreenOrWithoutInkAreNotRead) {
  panel(nullptr, {512, 384}, {1024, 768}, {20, 20, 20});
  label("Parked", {100000, 100000}, {30, 30, 30});
  label("Blank", {512, 384}, {30, 30, 30})->setString("   ");
  label("Clear", {512, 200}, {30, 30, 30})->setOpacity(0);
  EXPECT_TRUE(read().labels.empty());
}

}  // namespace
