// The target popup on the overlay's TargetLayer: the last step before a
// kitchen level. It fixes what is drawn anew for every play (each target's
// amount, the dish of a food target, the play's length), shows it, and
// 2.6 s after it opens fades over to the current prison's kitchen.
#include <algorithm>
#include <array>
#include <cstdio>

#include "engine/content/Label.h"
#include "engine/core/Ease.h"
#include "engine/core/Engine.h"
#include "game/shell/EngineHooks.h"
#include "game/shell/GameState.h"
#include "game/shell/GeneratorClass.h"
#include "game/shell/LanguageText.h"
#include "game/shell/PopupManager.h"
#include "game/shell/PopupParts.h"
#include "game/shell/ScreenRegistry.h"
#include "game/shell/TargetManager.h"
#include "game/shell/ValueRanges.h"

namespace game {
namespace {

using popup::NamedLabel;
using popup::NamedSprite;
using popup::NumberedName;
using popup::WithNumber;

// Also the number of columns: 1 and 2 hold targets, 3 the time. The arrays of nodes are indexed by
// column, so their element 0 stays unused.
constexpr int kTimeColumn = 3;
constexpr const char* kDishIcon = "25_6_19_VKT_level_food%d.png";
constexpr const char* kTimeIcon = "25_6_19_timeicon.png";
constexpr const char* kTag = "25_6_19_VKT_lt_tag.png";

// Offsets from the panel's centre.
constexpr float kCaptionDy = 50;
constexpr float kTimeIconDy = -20;
constexpr float kTagDy = -100;
constexpr float kTitleY = 330;
// Column x offsets (targets 1, 2 and the time) for one and for two targets.
constexpr std::array<std::array<float, 4>, 3> kColumnDx{{{}, {0, -100, 0, 100}, {0, -200, 0, 200}}};

// The wait, the pop and the stay run one after another: 0.1 + 0.5 + 2.0 gives the 2.6 s before the
// kitchen opens, and the fade of 1.0 s comes on top.
constexpr float kOpenDelay = 0.1f;
constexpr float kPopSeconds = 0.5f;
constexpr float kStaySeconds = 2.0f;
constexpr float kKitchenFadeSeconds = 1.0f;
constexpr float kPulseStep = 0.2f;
constexpr float kPulseRest = 1.0f;

// The kitchen of each prison, by its screen name; dish pictures and count.
struct PrisonKitchen {
  // The dish pattern must produce exactly the names TargetManager::GetTargetIcon returns, because
  // FillTargetColumn finds the dish by comparing the two strings.
  const char* screen;
  const char* dishIcon;
  int dishes;
};
constexpr std::array<PrisonKitchen, 3> kKitchens{{
    {},
    {"PlayArea", kDishIcon, kFirstPrisonDishCount},
    {"CP_PlayArea", "25_6_19_VKT_CP_level_food%d.png", kSecondPrisonDishCount},
}};

// Gives null for prison 0, negative numbers and anything past the table, so callers test the
// result before using it.
const PrisonKitchen* KitchenOf(int prison) {
  return prison >= 1 && prison < static_cast<int>(kKitchens.size()) ? &kKitchens[static_cast<std::size_t>(prison)]
                                                                     : nullptr;
}

engine::Label* BoldLabel(engine::Node* parent, std::string_view name, const std::string& text, engine::Vec2 at,
                         float size, engine::Color3 colour) {
  engine::Label* label = NamedLabel(parent, name, text, popup::kCaptionFont, at, size, colour);
  label->enableBold();
  return label;
}

// 125 seconds become "02:05". Minutes are padded to two digits but not limited to them: 6000
// seconds give "100:00".
std::string PlayTime(int seconds) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
  return text;
}

}  // namespace

// Creates all three columns at the panel's centre, with stand-by texts and at scale 0.
// Show_Target_Popup later decides which of them appear, where they stand and what they say.
void PopupManager::BuildTargetPopup() {
  TargetShade = NamedSprite(TargetLayer, "TargetShade", popup::kShade, popup::kScreenCentre);
  TargetPanel = NamedSprite(TargetLayer, "TargetPanel", "25_6_19_ntarpop.png", popup::kScreenCentre);
  TargetPanel->setScale(0);
  const engine::Vec2 c = Gen.GetCenter(TargetPanel);
  TargetTitle = BoldLabel(TargetPanel, "TargetTitle", "Target", {c.x, kTitleY}, 40, popup::kWhite);
  TargetTitle->enableOutline(popup::kTitleOutline, popup::kTitleOutlineWidth);
  for (int column = 1; column <= kTimeColumn; ++column) {
    const auto n = static_cast<std::size_t>(column);
    TargetCaption[n] = BoldLabel(TargetPanel, NumberedName("TargetCaption", column),
                                 column == kTimeColumn ? "Time" : "Food", {c.x, c.y + kCaptionDy}, 17, popup::kBlack);
    TargetIcon[n] = NamedSprite(TargetPanel, NumberedName("TargetIcon", column),
                                column == kTimeColumn ? kTimeIcon : WithNumber(kDishIcon, 1), c);
    TargetTag[n] = NamedSprite(TargetPanel, NumberedName("TargetTag", column), kTag, {c.x, c.y + kTagDy});
    // The amount is a child of its tag, so scaling the tag to 0 hides both.
    TargetAmount[n] = BoldLabel(TargetTag[n], NumberedName("TargetAmount", column), "10", Gen.GetCenter(TargetTag[n]),
                                25, popup::kBlack);
    TargetCaption[n]->setScale(0);
    TargetIcon[n]->setScale(0);
    TargetTag[n]->setScale(0);
  }
}

void PopupManager::Show_Target_Popup(int level) {
  // The road to the kitchen is taken once: a second call changes nothing.
  if (targetsShown_) return;
  targetsShown_ = true;
  // Clamped before the row is taken from it, as the row indexes ISTARGETON and TARGETVALUE
  // directly.
  level = ClampLevel(level);
  const auto row = static_cast<std::size_t>(level);

  TargetLayer->setPosition(0, 0);
  TargetTitle->setString(LanguageText("Target"));
  std::array<int, 3> kinds{};  // the level's kinds, ascending, for columns 1 and 2
  int position = 1;
  // Numbers the kinds switched on for this level by their order. With two on, the lower is
  // position 1 and the higher position 2, and each gets its own amount. This must finish before
  // FillTargetColumn, which reads kinds and TARGETVALUE.
  for (int kind = TARGET_COINS; kind <= TARGET_NO_LOST_CUSTOMER; ++kind) {
    if (!ISTARGETON[row][static_cast<std::size_t>(kind)]) continue;
    // There are two target columns, so a third kind would still get an amount below but no place
    // in kinds.
    if (position < static_cast<int>(kinds.size())) kinds[static_cast<std::size_t>(position)] = kind;
    TARGETVALUE[row][static_cast<std::size_t>(kind)] = TargetManager::GetTargetValue(level, position++);
  }

  for (int column = 1; column <= kTimeColumn; ++column) {
    const auto n = static_cast<std::size_t>(column);
    TargetCaption[n]->setScale(0);
    // Stopped before the scale is set to 0, since a pulse still running would scale the icon up
    // again.
    TargetIcon[n]->stopAllActions();
    TargetIcon[n]->setScale(0);
    TargetTag[n]->setScale(0);
  }
  // FillTargetColumn writes this when a picture matches a dish; without a food target it stays 0.
  RECIPETYPE3 = 0;

  // Keeps the count within the rows kColumnDx has offsets for: 0 is treated as 1, and 3 as 2.
  const int targets = std::clamp(TargetManager::GetTargetNo(level), 1, 2);
  // Both branches take the same steps in a different order: with one target LPTIME is drawn before
  // the column is filled, with two targets after both are.
  if (targets == 1) {
    PlaceTargetColumns(1);
    DrawLevelTime(level);
    FillTargetColumn(level, 1, kinds[1]);
  } else {
    FillTargetColumn(level, 1, kinds[1]);
    FillTargetColumn(level, 2, kinds[2]);
    PlaceTargetColumns(2);
    DrawLevelTime(level);
  }

  TargetPanel->setScale(0);
  TargetPanel->runAction(engine::sequence(engine::delayTime(kOpenDelay),
                                          engine::easeBackOut(engine::scaleTo(kPopSeconds, 1.0f)),
                                          engine::delayTime(kStaySeconds), engine::callFunc([this] { OpenKitchen(); })));
}

// Columns 1 and 2 (when there are two targets) and the time column, which
// is shown here.
void PopupManager::PlaceTargetColumns(int targets) {
  const engine::Vec2 c = Gen.GetCenter(TargetPanel);
  // The count of targets picks the row and must be 1 or 2. One target stands at -100 with the time
  // at 100; two stand at -200 and 0 with the time at 200.
  const auto& dx = kColumnDx[static_cast<std::size_t>(targets)];
  for (int column = 1; column <= kTimeColumn; ++column) {
    // With one target, column 2 is passed over and keeps the scale of 0 it was given before.
    if (column > targets && column != kTimeColumn) continue;
    const auto n = static_cast<std::size_t>(column);
    const float x = c.x + dx[n];
    TargetCaption[n]->setPosition(x, c.y + kCaptionDy);
    TargetIcon[n]->setPosition(x, column == kTimeColumn ? c.y + kTimeIconDy : c.y);
    TargetTag[n]->setPosition(x, c.y + kTagDy);
  }
  const auto time = static_cast<std::size_t>(kTimeColumn);
  TargetCaption[time]->setScale(1);
  TargetIcon[time]->setScale(1);
  TargetTag[time]->setScale(1);
}

void PopupManager::DrawLevelTime(int level) {
  const auto& range = TARGETTIME[static_cast<std::size_t>(level)];
  // Elements 1 and 2 of the level's row are the bounds of the draw. The result is kept in LPTIME
  // in seconds, and the label is written from that same value, so the player sees the time that
  // was drawn.
  LPTIME = RandomInt(range[1], range[2]);
  TargetAmount[kTimeColumn]->setString(PlayTime(LPTIME));
}

// The column selects the icon and name, the kind selects the amount. The two must describe the
// same target, which holds because Show_Target_Popup passes kinds[column].
void PopupManager::FillTargetColumn(int level, int column, int kind) {
  const auto n = static_cast<std::size_t>(column);
  TargetCaption[n]->setScale(1);
  // Nothing else here scales the icon up from 0: the first step of the pulse brings it to 0.9.
  // Each round takes four steps of 0.2 s and a rest of 1.0 s, 1.8 s in all.
  TargetIcon[n]->runAction(engine::repeatForever(engine::sequence(
      engine::scaleTo(kPulseStep, 0.9f), engine::scaleTo(kPulseStep, 1.0f), engine::scaleTo(kPulseStep, 0.9f),
      engine::scaleTo(kPulseStep, 1.0f), engine::delayTime(kPulseRest))));

  // Fetched once and kept, so that the dish number and the picture shown come from the same
  // answer.
  const std::string picture = TargetManager::GetTargetIcon(level, column);
  if (const PrisonKitchen* kitchen = KitchenOf(Prison_No)) {
    // Recovers the dish's number from its picture: a name equal to the pattern filled with 1 sets
    // RECIPETYPE3 to 1. A picture that is no dish of this prison leaves it alone, and a match in
    // column 2 replaces one from column 1.
    for (int dish = 1; dish <= kitchen->dishes; ++dish) {
      if (picture != WithNumber(kitchen->dishIcon, dish)) continue;
      RECIPETYPE3 = dish;
      break;
    }
  }
  // No dish unlocked gives no picture: the icon keeps the one it has.
  if (!picture.empty()) TargetIcon[n]->setPicture(picture);
  TargetCaption[n]->setString(LanguageText(TargetManager::GetTargetName(level, column)));

  const int amount = TARGETVALUE[static_cast<std::size_t>(level)][static_cast<std::size_t>(kind)];
  // An amount of 0 hides the tag with its number; the caption and icon still show.
  TargetTag[n]->setScale(amount != 0 ? 1.0f : 0.0f);
  if (amount != 0) TargetAmount[n]->setString(std::to_string(amount));
}

// A prison without a kitchen opens nothing: the popup stays.
void PopupManager::OpenKitchen() {
  // Looks at Prison_No when the sequence ends, not when the popup opened.
  const PrisonKitchen* kitchen = KitchenOf(Prison_No);
  if (!kitchen) return;
  engine::Scene* scene = ScreenRegistry::Shared().CreateOrStandIn(kitchen->screen);
  engine::Engine::get().director().replaceScene(scene, kKitchenFadeSeconds);
}

}  // namespace game
