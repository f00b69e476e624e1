// Particle systems from ".plist" files on the engine's frames.
#include "ContentFixture.h"
#include "engine/content/ParticleSystem.h"

using namespace engine;

namespace {

// Returns a complete particle file. The entries in extra go last inside the dict, after the fixed
// ones. The texture is named without a folder, so it has to be found beside the plist.
std::string plist(const std::string& duration, const std::string& extra = "") {
  return R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0"><dict>
  <key>duration</key><real>)" + duration + R"(</real>
  <key>maxParticles</key><integer>20</integer>
  <key>particleLifespan</key><real>0.5</real>
  <key>startParticleSize</key><real>24</real>
  <key>finishParticleSize</key><real>4</real>
  <key>speed</key><real>100</real>
  <key>angle</key><real>90</real>
  <key>angleVariance</key><real>30</real>
  <key>gravityx</key><real>0</real>
  <key>gravityy</key><real>-50</real>
  <key>textureFileName</key><string>spark.png</string>
  )" + extra + R"(
</dict></plist>)";
}

class ParticleTest : public ContentTest {
 protected:
  // A duration of -1 means emission without end; 0.4 is a short burst. The picture lies in the
  // same folder as the plists because they name it without a path.
  ParticleTest() {
    writePicture("particles/spark.png", 8, 8);
    writeFile("particles/Forever.plist", plist("-1"));
    writeFile("particles/Burst.plist", plist("0.4"));
  }
  ParticleSystem* add(const std::string& file) {
    ParticleSystem* p = ParticleSystem::create(file);
    scene_->addChild(p);
    return p;
  }
};

}  // namespace

TEST_F(ParticleTest, ReadsTheFileFields) {
  // Colours may come as an array of four values or as one key per channel, and this file mixes
  // both. A key the reader does not know must be passed over without failing the load.
  writeFile("particles/Coloured.plist",
            plist("2", "<key>startColor</key><array><real>1</real><real>0.5</real><real>0</real><real>1</real></array>"
                       "<key>finishColorRed</key><real>0</real><key>finishColorAlpha</key><real>0</real>"
                       "<key>someFutureField</key><string>ignored</string>"));
  ParticleSystem* p = add("particles/Coloured.plist");
  const ParticleConfig& c = p->config();
  EXPECT_TRUE(p->loaded());
  EXPECT_FLOAT_EQ(c.duration, 2);
  EXPECT_EQ(c.maxParticles, 20);
  EXPECT_FLOAT_EQ(c.lifespan, 0.5f);
  EXPECT_FLOAT_EQ(c.startSize, 24);
  EXPECT_FLOAT_EQ(c.finishSize, 4);
  EXPECT_EQ(c.gravity, (Vec2{0, -50}));
  EXPECT_EQ(c.startColor, (ColorF{1, 0.5f, 0, 1}));
  // The finish colour starts as {1, 0.5, 0, 1}; the file then sets red and alpha to 0, which
  // leaves {0, 0.5, 0, 0}.
  EXPECT_EQ(c.finishColor, (ColorF{0, 0.5f, 0, 0}));  // unnamed channels follow the start colour
  EXPECT_FLOAT_EQ(p->emissionRate(), 40);            // maxParticles / lifespan
  EXPECT_EQ(p->texture(), "particles/spark.png");    // found beside its file
  EXPECT_TRUE(engine_->missingAssets().empty());
}

// With 40 particles a second living 0.5 s each, about 20 are alive at a time, which is also
// maxParticles.
TEST_F(ParticleTest, ForeverSystemsStayActive) {
  ParticleSystem* p = add("particles/Forever.plist");
  seconds(10);
  EXPECT_TRUE(p->isActive());
  EXPECT_GT(p->particleCount(), 10u);
  EXPECT_LE(p->particleCount(), 20u);
}

TEST_F(ParticleTest, FiniteSystemsEndAndStayChildren) {
  ParticleSystem* p = add("particles/Burst.plist");
  frames(23);
  EXPECT_TRUE(p->isActive());
  frames(1);  // 24 frames = 0.4 s of emission
  EXPECT_FALSE(p->isActive());
  // Emission has ended, but particles born late in it still live for up to 0.5 s. The system
  // therefore counts as finished only later, when the last one is gone.
  EXPECT_GT(p->particleCount(), 0u);
  seconds(1);
  EXPECT_TRUE(p->isFinished());
  EXPECT_EQ(p->particleCount(), 0u);
  EXPECT_EQ(p->parent(), scene_);

  ParticleSystem* removing = add("particles/Burst.plist");
  removing->setAutoRemoveOnFinish(true);
  // The burst needs 0.4 s of emission and at most 0.5 s for its last particles, so 1.5 s is ample.
  // The one child left is the first system, which did not ask to be removed.
  seconds(1.5f);
  EXPECT_EQ(scene_->childCount(), 1u);
}

TEST_F(ParticleTest, DurationAndStartSizeCanBeSetAfterLoading) {
  ParticleSystem* p = add("particles/Forever.plist");
  p->setDuration(0.2f);
  p->setStartSize(70);
  p->setTexture("particles/spark.png");
  frames(2);  // 40 a second: the first one comes in the second frame
  ASSERT_GT(p->particleCount(), 0u);
  // The size runs from 70 to 4 in 0.5 s, which is -132 a second or -2.2 a frame, so after one
  // frame of ageing the particle measures 67.8.
  EXPECT_NEAR(p->particles()[0].size, 70 + (4 - 70) / 0.5f / 60.0f, 1e-3f);
  // Together with the two frames above this makes 12 frames, the 0.2 s set as duration in place of
  // the file's endless one.
  frames(10);
  EXPECT_FALSE(p->isActive());
}

TEST_F(ParticleTest, StopResetAndPauses) {
  ParticleSystem* p = add("particles/Forever.plist");
  seconds(1);
  // Stopping ends emission only; live particles run out their 0.5 s, so one second later none are
  // left.
  p->stopSystem();
  EXPECT_FALSE(p->isActive());
  seconds(1);
  EXPECT_EQ(p->particleCount(), 0u);
  p->resetSystem();
  EXPECT_TRUE(p->isActive());
  frames(6);
  const std::size_t live = p->particleCount();
  EXPECT_GT(live, 0u);
  director().pause();
  frames(30);
  EXPECT_EQ(p->particleCount(), live);
  // The director resumes before the node is paused, so that the second freeze can come only from
  // the node's own pause.
  director().resume();
  p->pause();
  frames(30);
  EXPECT_EQ(p->particleCount(), live);
}

// Two systems made from one file give the same particles: their offsets are equal, and their world
// positions differ just by the 100 between the nodes.
TEST_F(ParticleTest, SimulationIsDeterministicPerFile) {
  ParticleSystem* a = add("particles/Forever.plist");
  ParticleSystem* b = add("particles/Forever.plist");
  b->setPosition(100, 0);  // free particles live in world space
  frames(40);
  ASSERT_EQ(a->particleCount(), b->particleCount());
  for (std::size_t i = 0; i < a->particleCount(); ++i) {
    EXPECT_EQ(a->particles()[i].offset, b->particles()[i].offset);
    EXPECT_NEAR(a->particles()[i].position().x + 100, b->particles()[i].position().x, 1e-3f);
    EXPECT_FLOAT_EQ(a->particles()[i].position().y, b->particles()[i].position().y);
  }
  // Upward jet under gravity: particles rise at first.
  EXPECT_GT(a->particles()[0].velocity.y, 0);
}

// A file that exists but cannot be parsed ends up like one that is not there: reported, inactive
// and without particles, yet still a node that can be added and updated.
TEST_F(ParticleTest, MissingOrBrokenFilesGiveAnEmptyInactiveSystem) {
  writeFile("particles/Broken.plist", "<plist><dict><key>duration</key>");
  for (const char* name : {"particles/Nope.plist", "particles/Broken.plist"}) {
    ParticleSystem* p = add(name);
    EXPECT_FALSE(p->loaded()) << name;
    EXPECT_FALSE(p->isActive()) << name;
    seconds(1);
    EXPECT_EQ(p->particleCount(), 0u) << name;
    EXPECT_TRUE(reportedMissing(name)) << name;
  }
  writeFile("particles/NoTexture.plist", plist("1"));
  std::filesystem::remove(pathOf("particles/spark.png"));
  add("particles/NoTexture.plist");
  // The report carries the name as written in the plist, without the "particles/" folder.
  EXPECT_TRUE(reportedMissing("spark.png"));
}

// Both generators start from seed 1. If loading, resetting or running a system took even one
// number from the engine's generator, the two sequences would no longer match.
TEST_F(ParticleTest, ParticlesNeverDrawFromTheGamesSharedRandom) {
  Random untouched(1);
  engine_->random().seed(1);
  add("particles/Forever.plist");
  add("particles/Burst.plist")->resetSystem();
  seconds(2);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(engine_->random().uniformInt(1, 1000000), untouched.uniformInt(1, 1000000));
}
