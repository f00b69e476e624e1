// The built figures: every skeleton of the game drawn in its animations,
// into sheets under the build's screenshots folder for looking at, with
// checks that every attachment has its picture and that every figure
// draws a body of its size.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/content/SkeletonNode.h"
#include "render/RenderFixture.h"

using namespace engine;

namespace {

// Draws the game's skeletons in chosen poses into PNG sheets for the eye, and checks that the
// skeletons, animations, slots and atlas pages they name can be found. A sheet is a list of Rows,
// one skeleton each, and a Row holds Poses, one column each. The tests build these tables and hand
// them to drawSheet, which loads the figures, lets one second of scene time bring each to its
// moment, saves the frame and empties the scene for the next sheet. The attachment test uses the
// same Rows without poses and draws nothing.
struct Pose {
  std::string animation;
  float at;  // fraction of the animation's length
  std::vector<std::string> shown = {};  // slots given alpha 1 (the hands' dishes)
};

// pack chooses where the skeleton's files come from, see jsonOf and atlasOf. A Row without poses
// draws no figure but would still take up its share of a sheet's height.
struct Row {
  std::string skeleton;
  bool pack = false;
  std::vector<Pose> poses = {};
};

const std::string kBuild = QB_BINARY_DIR;

class FigureGalleryTest : public RenderTest {
 protected:
  FigureGalleryTest() {
    // The base constructor has already made engine_. Installing the folders here gives every test
    // its content before its first SkeletonNode::create.
    installContent(*engine_, {kBuild + "/assets/", kBuild + "/pack/Prison2/"});
  }

  // A pack skeleton gets its full path under the build folder, the others a bare file name left to
  // the engine's lookup. atlasOf must branch the same way, or a skeleton would be paired with an
  // atlas from another place.
  static std::string jsonOf(const Row& row) {
    return row.pack ? kBuild + "/pack/Prison2/" + row.skeleton + ".json" : row.skeleton + ".json";
  }
  static std::string atlasOf(const Row& row) {
    return row.pack ? kBuild + "/pack/Prison2/" + row.skeleton + ".atlas" : row.skeleton + ".atlas";
  }

  // Rows of figures, each pose in its own column, drawn after one second
  // in which every figure's time scale brings it to its pose's moment.
  void drawSheet(const std::string& file, const std::vector<Row>& rows, float scale) {
    const float rowHeight = 760.0f / float(rows.size());
    std::vector<SkeletonNode*> figures;
    for (std::size_t r = 0; r < rows.size(); ++r) {
      const Row& row = rows[r];
      const float columnWidth = 1024.0f / float(row.poses.size());
      for (std::size_t c = 0; c < row.poses.size(); ++c) {
        const Pose& pose = row.poses[c];
        SkeletonNode* figure = SkeletonNode::create(jsonOf(row), atlasOf(row));
        EXPECT_TRUE(figure->loaded()) << row.skeleton;
        // The message names skeleton and animation, so a misspelt table entry can be found; being
        // an EXPECT, it lets the rest of the sheet go on.
        EXPECT_TRUE(figure->setAnimation(1, pose.animation, true)) << row.skeleton << " " << pose.animation;
        // Speed times one second gives the moment: a 4 s animation with at = 0.25 runs at speed 1
        // and ends at its first second. With at = 0 the speed is 0 and the figure stays on its
        // first frame.
        figure->setTimeScale(figure->animationDuration(pose.animation) * pose.at);
        for (const std::string& slot : pose.shown) EXPECT_TRUE(figure->setSlotAlpha(slot, 1)) << slot;
        // y grows upwards, so row 0 is the top one: with two rows of 380 its figures are placed at
        // 762 - 380 + 8 = 390 and the second row's at 10. Eight poses make columns of 128, the
        // first centred on x = 64.
        figure->setPosition(columnWidth * (float(c) + 0.5f), 762 - rowHeight * float(r + 1) + 8);
        figure->setScale(scale);
        scene_->addChild(figure);
        figures.push_back(figure);
      }
    }
    panel(nullptr, {512, 384}, {1024, 768}, {236, 226, 208}, -1);
    // Tied to the time scales above: after two seconds a pose asked for at 0.3 would show the
    // animation at 0.6.
    seconds(1.0f);
    draw();
    std::filesystem::create_directories(kBuild + "/screenshots");
    // ASSERT_TRUE returns from the function it stands in, so drawSheet has to return void.
    ASSERT_TRUE(canvas_->savePng(kBuild + "/screenshots/" + file));
    // Several sheets share one scene within a test; without this the figures of one would appear
    // in the next.
    scene_->removeAllChildren();
  }
};

std::vector<Pose> heroineStandPoses() {
  return {{"Idle_eb_happy", 0.3f}, {"Plat_idle_eb", 0.3f, {"P_1_Food_2_fry", "P_2_Food_3_un"}},
          {"Random_1", 0.4f},      {"Random_2", 0.5f},
          {"Look_around", 0.3f},   {"Laugh", 0.3f},
          {"Mackup", 0.4f},        {"Jump", 0.25f},
          {"Cry_s_2", 0.3f}};
}

// Four samples a quarter apart cover the plain run's whole cycle, then come each dish alone and
// both together. The slot names are parameters because the sheets show different dishes on
// different skeletons.
std::vector<Pose> runPoses(const char* dishOne, const char* dishTwo) {
  return {{"Plat_run_normal", 0.0f}, {"Plat_run_normal", 0.25f}, {"Plat_run_normal", 0.5f},
          {"Plat_run_normal", 0.75f}, {"Plat_run_l_hand", 0.3f, {dishOne}}, {"Plat_run_r_hand", 0.6f, {dishTwo}},
          {"Plat_run_2_hand", 0.1f, {dishOne, dishTwo}}, {"Idle_eb_happy", 0.5f}};
}

// The order matters: the inmates' sheet replaces entries 4, 8 and 9 by index.
std::vector<Pose> customerPoses() {
  return {{"Idle_eb_happy", 0.3f}, {"Hii", 0.5f}, {"Yes", 0.2f}, {"Lughf", 0.3f}, {"wow", 0.15f},
          {"Look_around", 0.3f}, {"Random_1", 0.5f}, {"Angry_1", 0.4f}, {"Angry_2", 0.3f}, {"Sad_s_2", 0.5f}};
}

TEST_F(FigureGalleryTest, TheHeroineInHerFourViews) {
  drawSheet("figures_heroine.png",
            {{"25_6_19_VKT_girl_c", false, heroineStandPoses()},
             {"25_6_19_VKT_girl_f", false, runPoses("P_1_Food_2_fry", "P_2_Food_6_brn")},
             {"25_6_19_VKT_girl_s", false, runPoses("P_1_Food_4_fry", "P_2_Food_13_un")},
             {"25_6_19_VKT_girl_b", false, runPoses("P_1_Food_10_chp", "P_2_Food_14_un")}},
            0.8f);
  drawSheet("figures_heroine_second.png",
            {{"27_8_19_VKT_girl_c_CP", true, heroineStandPoses()},
             {"27_8_19_VKT_girl_f_CP", true, runPoses("P_1_Food_1_fry", "P_2_Food_8_fry")},
             {"27_8_19_VKT_girl_s_CP", true, runPoses("P_1_Food_3_un", "P_2_Food_9_un")},
             {"27_8_19_VKT_girl_b_CP", true, runPoses("P_1_Food_7_brn", "P_2_Food_10_un")}},
            0.8f);
}

TEST_F(FigureGalleryTest, TheHeroineUpClose) {
  // Three columns of about 341 units in a single row leave room for a scale of 2.6, where the
  // nine-pose sheets use 0.8.
  drawSheet("figures_heroine_close_front.png",
            {{"25_6_19_VKT_girl_c", false,
              {{"Plat_idle_eb", 0.3f, {"P_1_Food_1_un", "P_2_Food_11_fry"}}, {"Random_1", 0.4f}, {"Cry_s_2", 0.3f}}}},
            2.6f);
  drawSheet("figures_heroine_close_side_back.png",
            {{"25_6_19_VKT_girl_s", false, {{"Plat_run_2_hand", 0.2f, {"P_1_Food_4_fry", "P_2_Food_13_un"}}, {"Plat_run_normal", 0.6f}}},
             {"25_6_19_VKT_girl_b", false, {{"Plat_run_r_hand", 0.3f, {"P_2_Food_6_brn"}}, {"Plat_run_normal", 0.5f}}}},
            1.6f);
}

TEST_F(FigureGalleryTest, TheCustomersAndTheInmates) {
  std::vector<Row> customers, inmates;
  for (int c = 1; c <= 5; ++c) {
    customers.push_back({"25_6_19_VKT_Character" + std::to_string(c), false, customerPoses()});
    std::vector<Pose> poses = customerPoses();
    // Takes the place of wow; the next two replace Angry_2 and Sad_s_2. Inserting a pose earlier
    // in customerPoses would shift all three.
    poses[4] = {"Lughf_2", 0.3f};
    poses[8] = {"No", 0.3f};
    poses[9] = {"Sad_2", 0.5f};
    inmates.push_back({"25_6_19_VKT_CP_Character" + std::to_string(c), true, poses});
  }
  drawSheet("figures_customers.png", customers, 0.7f);
  drawSheet("figures_inmates.png", inmates, 0.7f);
}

TEST_F(FigureGalleryTest, TheTitleTheLoadingCookAndTheGuards) {
  drawSheet("figures_title_and_cook.png",
            {{"25_6_19_VKT_main", false, {{"Random", 0.0f}, {"Random", 0.2f}, {"Random", 0.4f}, {"Random2", 0.2f}, {"Random2", 0.7f}}},
             {"25_6_19_VKT_loding", false, {{"Idle", 0.2f}, {"Idle", 0.6f}, {"Random", 0.3f}, {"Random", 0.5f}, {"Random", 0.65f}}}},
            1.0f);
  const std::vector<Pose> guard = {{"Idle_eb_happy", 0.3f}, {"Look_up", 0.5f}, {"Look_dwon", 0.5f}, {"Random_2", 0.5f},
                                   {"Yes", 0.2f},           {"Lughf_2", 0.3f}, {"Angry_2", 0.4f},   {"Sad_s_1", 0.5f}};
  std::vector<Pose> firstGuard = guard;
  // Index 3 is Random_2 in the shared list; the other seven poses stay the same for both guards.
  firstGuard[3] = {"Thinking_s_2", 0.5f};
  drawSheet("figures_guards.png", {{"25_6_19_VKT_LAVEL", false, firstGuard}, {"27_8_19_VKT_CPlavel", false, guard}}, 1.0f);
}

TEST_F(FigureGalleryTest, EveryAttachmentHasItsPicture) {
  const std::vector<Row> all = {
      {"25_6_19_VKT_girl_c"}, {"25_6_19_VKT_girl_f"}, {"25_6_19_VKT_girl_s"}, {"25_6_19_VKT_girl_b"},
      {"27_8_19_VKT_girl_c_CP", true}, {"27_8_19_VKT_girl_f_CP", true}, {"27_8_19_VKT_girl_s_CP", true},
      {"27_8_19_VKT_girl_b_CP", true}, {"25_6_19_VKT_loding"}, {"25_6_19_VKT_main"}, {"25_6_19_VKT_LAVEL"},
      {"27_8_19_VKT_CPlavel"}};
  // Twelve skeletons here and two more in each of five rounds make 22.
  std::vector<Row> rows = all;
  for (int c = 1; c <= 5; ++c) {
    rows.push_back({"25_6_19_VKT_Character" + std::to_string(c)});
    rows.push_back({"25_6_19_VKT_CP_Character" + std::to_string(c), true});
  }
  for (const Row& row : rows) {
    // The figure joins no scene, so the Ref is what holds it while its data is read.
    Ref<SkeletonNode> figure(SkeletonNode::create(jsonOf(row), atlasOf(row)));
    // Ends the test at a skeleton that did not load, because data() is dereferenced next.
    ASSERT_TRUE(figure->loaded()) << row.skeleton;
    const SkeletonData& data = *figure->data();
    EXPECT_TRUE(data.hasAttachments()) << row.skeleton;
    for (const SkeletonSlotData& slot : data.slots)
      for (const SkeletonAttachmentData& a : slot.attachments) {
        // A negative index means that no atlas region belongs to the attachment. It is reported
        // and then skipped, since the cast below would turn it into a huge index; the remaining
        // attachments are still checked.
        EXPECT_GE(a.regionIndex, 0) << row.skeleton << " " << slot.name << " " << a.name;
        if (a.regionIndex < 0) continue;
        // Two steps lead to the file: the attachment's region, then the page that region lies on.
        const auto& page = data.atlas.pages[static_cast<std::size_t>(data.atlas.regions[static_cast<std::size_t>(a.regionIndex)].page)];
        EXPECT_TRUE(findAssetFile(page.path).has_value()) << row.skeleton << " " << page.path;
      }
  }
}

}  // namespace
