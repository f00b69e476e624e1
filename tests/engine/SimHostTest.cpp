// The headless host's script rules, driven in-process.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "ServicesTestSupport.h"
#include "hostlib/AssetFolder.h"
#include "sim/Host.h"

namespace {

struct ScriptRun {
  int status;
  std::string output;
};

// Builds a new host for each call, so nodes and failed expects cannot leak from one script into
// the next. The stream is declared before the host because the host writes to it.
ScriptRun runScript(const std::string& script) {
  std::ostringstream out;
  sim::Host host({}, out);
  std::istringstream in(script);
  const int status = host.run(in);
  return {status, out.str()};
}

}  // namespace

TEST(SimHost, ExitStatusTellsPassFailAndBadLines) {
  struct Case { const char* script; int status; const char* mustPrint; };
  // Status 0 means every check held, 1 that an expect or a tap failed, and 2 that a line could not
  // be understood. A bad argument to a known command counts as 2 as well, as with the missing and
  // the negative seconds. Where a script has a bad line and also an expect that could not hold, as
  // with "fly away", the result is still 2.
  const Case cases[] = {
      {"wait 1\nexpect node Ticker tag 1\n", 0, "1 expects, 0 failed"},
      {"# comment only\n\n", 0, "0 expects"},
      {"wait 1\nexpect node Ticker tag 3\nexpect node Ticker tag 1\n", 1, "line 2: FAILED"},
      {"frames 1\nfly away\nexpect node Ticker tag 99\n", 2, "line 2: unknown command"},
      {"wait\n", 2, "usage: wait SECONDS"},
      {"wait -1\n", 2, "line 1"},
      {"tap-node Nobody\nexpect node Ticker tag 99\n", 1, "no node named Nobody"},
      {"expect node Button colour red\n", 2, "unknown node field"},
  };
  for (const auto& c : cases) {
    const ScriptRun r = runScript(c.script);
    EXPECT_EQ(r.status, c.status) << c.script << r.output;
    EXPECT_NE(r.output.find(c.mustPrint), std::string::npos) << c.script << r.output;
  }
}

TEST(SimHost, TapNodeRefusesANodeOffScreen) {
  std::ostringstream out;
  sim::Host host({}, out);
  std::istringstream start("frames 1\n");
  // The first script brings up the scene so that findNode has a Button to return. The host keeps
  // its scene between runs, so the second script meets the node where the test moved it.
  host.run(start);
  host.findNode("Button")->setPosition(100000, 100000);
  std::istringstream tap("tap-node Button\n");
  // The node exists and the line is well formed, so the refusal counts as a failed check (1) and
  // not as a bad line (2).
  EXPECT_EQ(host.run(tap), 1);
  EXPECT_NE(out.str().find("off screen"), std::string::npos);
}

TEST(SimHost, PrintTreeListsEveryNodeWithItsFields) {
  const ScriptRun r = runScript("print tree\n");
  EXPECT_NE(r.output.find("Button Sprite pos=(512,384) scale=(1,1) opacity=255 visible=1 tag=0 depth=1"),
            std::string::npos) << r.output;
  EXPECT_NE(r.output.find("DemoLayer DemoLayer"), std::string::npos);
}

TEST(SimHost, ExtraCommandsJoinTheTable) {
  std::ostringstream out;
  sim::Host host({}, out);
  int hits = 0;
  // The entry holds the usage text, the argument limits, the flag for running before the start,
  // and the handler. The handler's arguments leave out the command's own name, so a[0] is the
  // number: 2 and then 3 add up to 5. It captures hits by reference, so hits has to outlive every
  // run.
  host.runner().add("ping", {"ping N", 1, 1, false, [&](const sim::Args& a) {
                               hits += std::stoi(a[0]);
                               return sim::CommandResult::ok();
                             }});
  std::istringstream in("ping 2\nping 3\n");
  EXPECT_EQ(host.run(in), 0);
  EXPECT_EQ(hits, 5);
}

TEST(SimHost, CommandsMarkedBeforeStartRunBeforeTheFirstScene) {
  std::ostringstream out;
  sim::Host host({}, out);
  std::vector<std::string> order;
  host.setStartup([&] { order.push_back("start"); });
  // The true here is what lets the command run without starting the first scene; ping above passes
  // false.
  host.runner().add("prepare", {"prepare", 0, 0, true, [&](const sim::Args&) {
                                  order.push_back("prepare");
                                  return sim::CommandResult::ok();
                                }});
  // The first two lines run while the startup is still held back. The frames line is not marked,
  // so it triggers the startup, and the last prepare then runs as an ordinary command without
  // triggering it again.
  std::istringstream in("prepare\nprepare\nframes 1\nprepare\n");
  host.run(in);
  EXPECT_EQ(order, (std::vector<std::string>{"prepare", "prepare", "start", "prepare"}));
}

TEST(SimHost, FrameSizeOptionParses) {
  engine::Size s;
  EXPECT_TRUE(sim::parseFrameSize("1280x720", s));
  EXPECT_EQ(s.width, 1280);
  EXPECT_FALSE(sim::parseFrameSize("1280", s));
  // Both sides must be above zero; a well-formed text with a zero width is refused like a
  // malformed one.
  EXPECT_FALSE(sim::parseFrameSize("0x720", s));
  EXPECT_FALSE(sim::parseFrameSize("axb", s));
}

TEST(SimHostServices, StoreAndClockCommands) {
  struct Case { const char* script; int status; const char* mustPrint; };
  // A key that was never set reads as 0 and as false, and true and 1 compare equal. A value such
  // as 4.5 is a bad line (2), while a mismatch is a failed check (1). The clock case carries
  // through every field: 23:59:50 plus 15 seconds passes midnight, and February 2026 has 28 days,
  // so the date becomes 1 March.
  const Case cases[] = {
      {"store set Coins 45\nexpect store Coins 45\nexpect store Unknown 0\nexpect store Unknown false\n", 0, "3 expects, 0 failed"},
      {"store set isFirst true\nexpect store isFirst 1\nexpect store isFirst true\n", 0, "0 failed"},
      {"store set Coins 4.5\n", 2, "true, false or integers"},
      {"store set Coins 3\nexpect store Coins 4\n", 1, "Coins is 3, expected 4"},
      {"store set Level1Star 2\nstore set Coins 7\nprint store Level\n", 0, "Level1Star = 2"},
      {"clock set 2026-02-28 23:59:50\nclock advance 15\nprint clock\n", 0, "clock 2026-03-01 00:00:05"},
      {"clock set 2026-13-01 00:00:00\n", 2, "YYYY-MM-DD"},
  };
  for (const auto& c : cases) {
    std::ostringstream out;
    sim::Host host({}, out);
    std::istringstream in(c.script);
    EXPECT_EQ(host.run(in), c.status) << c.script << out.str();
    EXPECT_NE(out.str().find(c.mustPrint), std::string::npos) << c.script << out.str();
  }
}

TEST(SimHostServices, PrintStoreFiltersByPrefix) {
  std::ostringstream out;
  sim::Host host({}, out);
  std::istringstream in("store set Level1Star 2\nstore set Coins 7\nprint store Level\n");
  host.run(in);
  // Searches the whole output, so this also requires that setting a value does not echo its key.
  EXPECT_EQ(out.str().find("Coins"), std::string::npos) << out.str();
}

TEST(SimHostServices, StoreSurvivesIntoTheNextRunOnTheSameDataFolder) {
  const std::string dir = ::testing::TempDir() + "sim-store-reopen";
  {
    std::ostringstream out;
    sim::Host host({.dataDir = dir}, out);
    std::istringstream in("store set Grocery 45\n");
    // The first host is destroyed at the end of this block, before the second one opens the
    // folder, so the value can only reach the second host through the files.
    host.run(in);
  }
  std::ostringstream out;
  sim::Host host({.dataDir = dir}, out);
  std::istringstream in("expect store Grocery 45\n");
  EXPECT_EQ(host.run(in), 0) << out.str();
}

TEST(SimHostServices, ASoundFileThatHoldsNoSoundIsReportedMissingNotPlayed) {
  testsupport::TempDir assets;
  testsupport::writeFile(assets / "Tap Button.mp3", "WAV? MP3? neither: a placeholder");
  std::ostringstream out;
  sim::Host host({.assetsDir = assets.path().string()}, out);
  std::istringstream start("frames 1\n");
  host.run(start);
  // The caller still gets a positive id for a file that holds no sound, so game code sees an
  // ordinary play. The difference shows only in the failed expect and in the missing asset list
  // below.
  EXPECT_GT(host.engine().audio().playEffect("Tap Button.mp3", false), 0);
  std::istringstream script("expect sound \"Tap Button.mp3\"\n");
  EXPECT_EQ(host.run(script), 1) << out.str();
  EXPECT_EQ(host.engine().missingAssets(), (std::vector<std::string>{"Tap Button.mp3"}));
}

TEST(SimHostServices, ARelativeDataFolderIsMadeAbsoluteOnce) {
  const testsupport::TempDir root;
  // Declared after root so that it is destroyed first: the old working directory is restored
  // before the temporary folder is removed.
  const testsupport::WorkingDirectory cwd(root.path());
  std::ostringstream out;
  sim::Host host({.dataDir = "data"}, out);
  EXPECT_EQ(host.dataDir(), (root / "data").string() + "/");
  EXPECT_EQ(host.engine().files().writablePath(), host.dataDir());
  // Moves away before anything is stored. If the host kept the relative "data", the store would
  // now land under the system's temporary folder instead of under root.
  cwd.change(std::filesystem::temp_directory_path());
  std::istringstream in("store set Coins 7\n");
  EXPECT_EQ(host.run(in), 0) << out.str();
  EXPECT_TRUE(std::filesystem::exists(root / "data/quillbarrow.store.sqlite"));
}

TEST(SimHostAssets, AreFoundBesideTheExecutableSoThatACopiedBuildReadsItsOwn) {
  const testsupport::TempDir root;
  const auto makeAssets = [&](const std::string& folder) {
    std::filesystem::create_directories(root / folder);
    // The plist is what makes a folder count as assets; the bare build/tests/assets below lacks it
    // and must be passed over.
    testsupport::writeFile(root / folder / "Language.plist", "<plist/>");
  };
  makeAssets("build/assets");
  makeAssets("copy/assets");
  makeAssets("far/assets");
  std::filesystem::create_directories(root / "build/tests/assets");  // a folder of that name without assets
  struct Case {
    const char* executable;
    std::string found;
  };
  // The search starts in the executable's own folder and climbs at most two more. For
  // build/tests/render/render_tests it passes render, skips the bare assets folder in tests and
  // finds build/assets. For far/a/b/c/quillbarrow it stops at far/a, one short of far/assets. The
  // executables themselves are never created, since only their paths matter.
  const Case cases[] = {
      {"build/apps/quillbarrow-sim", (root / "build/assets").string() + "/"},
      {"build/apps/desktop/quillbarrow", (root / "build/assets").string() + "/"},
      {"build/tests/render/render_tests", (root / "build/assets").string() + "/"},
      {"copy/apps/quillbarrow-sim", (root / "copy/assets").string() + "/"},
      {"far/a/b/c/quillbarrow", ""},  // more than two folders up
      {"elsewhere/quillbarrow", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(sim::assetsBesideExecutable(root / c.executable), c.found) << c.executable;
  // This test program lives in the build tree beside its own assets.
  EXPECT_EQ(std::filesystem::path(sim::defaultAssetsDir()), std::filesystem::path(QB_BINARY_DIR) / "assets/");
}

TEST(SimHostServices, SoundsAreShownOnceAndExpectedSinceTheLastPrint) {
  {
    std::ostringstream out;
    sim::Host host({}, out);
    std::istringstream start("frames 1\n");
    host.run(start);
    host.engine().audio().playEffect("Tap Button.mp3", false);
    // The name arrives as two arguments, Tap and Button.mp3, which makes this a bad line (2) and
    // not a sound that was not heard (1).
    std::istringstream unquoted("expect sound Tap Button.mp3\n");
    EXPECT_EQ(host.run(unquoted), 2) << out.str();  // an unquoted blank splits the name
  }
  std::ostringstream out;
  sim::Host host({}, out);
  std::istringstream start("frames 1\n");
  host.run(start);
  host.engine().audio().playEffect("Tap Button.mp3", false);
  // The first expect finds the play, print sounds shows it and starts a new span, and the second
  // expect then finds nothing. That one failure gives the status 1.
  std::istringstream script("expect sound \"Tap Button.mp3\"\nprint sounds\nexpect sound \"Tap Button.mp3\"\n");
  EXPECT_EQ(host.run(script), 1) << out.str();
  EXPECT_NE(out.str().find("sound effect play Tap Button.mp3 id 1"), std::string::npos) << out.str();
}
