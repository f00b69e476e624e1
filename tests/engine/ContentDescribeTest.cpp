// The headless host lists what content nodes show and lets scripts check it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/content/Label.h"
#include "engine/content/ParticleSystem.h"
#include "engine/content/ProgressBar.h"
#include "engine/content/SkeletonNode.h"
#include "sim/Host.h"

using namespace engine;

namespace {

// Each test gets its own temporary folder with the smallest assets the scene needs. run() builds a
// new host on that folder, so scripts share the files but no node state.
class ContentDescribeTest : public ::testing::Test {
 protected:
  ContentDescribeTest() {
    std::string pattern = (std::filesystem::temp_directory_path() / "qb-describe-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs a writable buffer, and pattern holds the real
    // folder name afterwards.
    if (!mkdtemp(pattern.data())) ADD_FAILURE() << "no temporary directory";
    assets_ = pattern;
    write("fonts.map", "fallback\t-\t/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf\t0\n");
    // P_2_Food_1_un is a slot that starts hidden, so it must be missing wherever the shown slots
    // are listed. Cry_s_2 lasts 1.8 s, which is shorter than the wait in the script that checks
    // its end.
    write("hero.json", R"({"slots": ["body", "P_1_Food_3_un", "P_2_Food_1_un"], "hidden": ["P_2_Food_1_un"],
                           "animations": {"Idle_eb_happy": {"duration": 2}, "Cry_s_2": {"duration": 1.8}}})");
    write("hero.atlas", "hero.png\n");
    write("smoke.plist", "<plist><dict><key>duration</key><real>-1</real><key>maxParticles</key><integer>5</integer>"
                         "<key>particleLifespan</key><real>1</real></dict></plist>");
  }
  ~ContentDescribeTest() override {
    // With an error code remove_all reports failures without throwing a filesystem_error, which
    // would end the program if it left a destructor.
    std::error_code ec;
    std::filesystem::remove_all(assets_, ec);
  }
  void write(const std::string& name, const std::string& text) { std::ofstream(assets_ / name) << text; }

  // Feeds the script to a new host and returns all it printed. The status must match
  // expectedStatus, and a mismatch shows the output as the failure text.
  std::string run(const std::string& script, int expectedStatus = 0) {
    std::ostringstream out;
    sim::Host host({.assetsDir = assets_.string()}, out);
    // The callback holds the host by reference, which is fine because it is a member of that same
    // host's setup and the host lives until run() returns.
    host.setStartup([&host] {
      Scene* scene = Scene::create();
      Label* title = Label::createWithTTF("Level 07", "fonts/Whatever.ttf", 30);
      scene->addChild(title, 1, "Title");
      ProgressBar* bar = ProgressBar::create("Bar.png");
      bar->setPercentage(37.5f);
      scene->addChild(bar, 0, "StarBar");
      SkeletonNode* hero = SkeletonNode::create("hero.json", "hero.atlas");
      hero->setAnimation(1, "Idle_eb_happy", true);
      hero->setAnimation(3, "Cry_s_2", false);
      scene->addChild(hero, 0, "GirlStand");
      scene->addChild(ParticleSystem::create("smoke.plist"), 0, "Smoke");
      Sprite* star = Sprite::create("StarOff.png");
      scene->addChild(star, 0, "Star");
      // Changed after creation, so a host that listed the picture the sprite was created with
      // would be caught.
      star->setPicture("StarOn.png");
      scene->addChild(Sprite::create(), 0, "Blank");
      host.engine().director().runWithScene(scene);
    });
    std::istringstream in(script);
    EXPECT_EQ(host.run(in), expectedStatus) << out.str();
    return out.str();
  }

  std::filesystem::path assets_;
};

}  // namespace

// One frame runs first so that the scene is up before it is printed. The line break in the slots
// check matters: it proves that nothing, and so not the hidden slot, follows the two shown.
TEST_F(ContentDescribeTest, PrintNodeListsWhatEachContentNodeShows) {
  const std::string out =
      run("frames 1\nprint node Title\nprint node StarBar\nprint node GirlStand\nprint node Smoke\nprint node Star\n");
  EXPECT_NE(out.find("label text=\"Level 07\""), std::string::npos) << out;
  EXPECT_NE(out.find("percentage=37.5"), std::string::npos) << out;
  EXPECT_NE(out.find("track 1: Idle_eb_happy loop"), std::string::npos) << out;
  EXPECT_NE(out.find("track 3: Cry_s_2 once"), std::string::npos) << out;
  EXPECT_NE(out.find("slots shown: body P_1_Food_3_un\n"), std::string::npos) << out;
  EXPECT_NE(out.find("particles file=\"smoke.plist\" active=1"), std::string::npos) << out;
  EXPECT_NE(out.find("sprite picture=\"StarOn.png\""), std::string::npos) << out;
}

TEST_F(ContentDescribeTest, ScriptsCheckContentFields) {
  // After two seconds Cry_s_2 has ended, while Idle_eb_happy still loops. A track with no
  // animation and a sprite with no picture read as empty text. The part after "slotsShown:" keeps
  // only slots whose names match it: P_ leaves one and Q none.
  run("expect node Title text \"Level 07\"\n"
      "expect node StarBar percentage 37.5\n"
      "wait 2\n"
      "expect node GirlStand track1 Idle_eb_happy\n"
      "expect node GirlStand track1.loop true\n"
      "expect node GirlStand track3.ended true\n"
      "expect node GirlStand track2 \"\"\n"
      "expect node GirlStand slotsShown \"body P_1_Food_3_un\"\n"
      "expect node GirlStand slotsShown:P_ P_1_Food_3_un\n"
      "expect node GirlStand slotsShown:Q \"\"\n"
      "expect node Smoke active true\n"
      "expect node Star picture StarOn.png\n"
      "expect node Blank picture \"\"\n");
  // A field the node does not have is a bad line, not a silent pass.
  run("expect node StarBar text x\n", 2);
}
