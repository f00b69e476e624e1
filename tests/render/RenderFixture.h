#pragma once
// A fresh engine drawn on a software canvas of the design size, so that a
// design point (x, y) is the pixel (x, 768 - y). Pictures are PNG files the
// test writes into its own temporary folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "engine/EngineFixture.h"
#include "engine/content/ContentSetup.h"
#include "engine/content/PngCodec.h"
#include "engine/render/Pixels.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareCanvas.h"

namespace engine {
inline void PrintTo(const Rgba& c, std::ostream* os) {
  *os << "rgba(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}
}  // namespace engine

inline constexpr engine::Rgba kBlack{0, 0, 0, 255};
inline constexpr engine::Rgba kRed{255, 0, 0, 255};
inline constexpr engine::Rgba kGreen{0, 255, 0, 255};
inline constexpr engine::Rgba kBlue{0, 0, 255, 255};
inline constexpr engine::Rgba kWhite{255, 255, 255, 255};

// Colours match within a small tolerance (blending rounds).
inline ::testing::AssertionResult near(engine::Rgba seen, engine::Rgba expected, int tolerance = 3) {
  auto close = [&](int a, int b) { return std::abs(a - b) <= tolerance; };
  if (close(seen.r, expected.r) && close(seen.g, expected.g) && close(seen.b, expected.b))
    return ::testing::AssertionSuccess();
  std::ostringstream text;
  engine::PrintTo(seen, &text);
  text << " expected ";
  engine::PrintTo(expected, &text);
  return ::testing::AssertionFailure() << text.str();
}

class RenderTest : public EngineTest {
 protected:
  RenderTest() {
    folder_ = std::filesystem::temp_directory_path() /
              ("qb-render-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
    engine::installContent(*engine_, {folder_.string()});
    useCanvas(1024, 768);
  }
  ~RenderTest() override {
    renderer_.reset();
    canvas_.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

  void useCanvas(int width, int height) {
    renderer_.reset();
    std::string error;
    canvas_ = engine::SoftwareCanvas::create(width, height, &error);
    ASSERT_TRUE(canvas_) << error;
    renderer_ = std::make_unique<engine::SceneRenderer>(canvas_->renderer());
  }

  // A flat panel (a sprite with no picture) of that size and colour.
  engine::Sprite* panel(engine::Node* parent, engine::Vec2 at, engine::Size size, engine::Color3 color,
                        int depth = 0) {
    engine::Sprite* s = engine::Sprite::create();
    s->setContentSize(size);
    s->setPosition(at);
    s->setColor(color);
    (parent ? parent : scene_)->addChild(s, depth);
    return s;
  }

  // Writes a picture of `width` x `height` whose left half is `left` and
  // right half `right`, so mirroring and rotation show.
  std::string writeTwoTone(const std::string& name, int width, int height, engine::Rgba left, engine::Rgba right) {
    engine::RgbaImage p(width, height);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const engine::Rgba c = x < width / 2 ? left : right;
        std::uint8_t* px = p.at(x, y);
        px[0] = c.r, px[1] = c.g, px[2] = c.b, px[3] = c.a;
      }
    EXPECT_TRUE(engine::writePng((folder_ / name).string(), p));
    return name;
  }

  void draw() {
    renderer_->drawFrame(director());
    shot_ = canvas_->capture();
  }
  // The drawn colour at a design point.
  engine::Rgba at(float x, float y) const {
    const float sx = float(shot_.width) / engine::kDesignSize.width;
    const float sy = float(shot_.height) / engine::kDesignSize.height;
    return engine::pixelAt(shot_, int(x * sx), int((engine::kDesignSize.height - y) * sy));
  }

  std::filesystem::path folder_;
  std::unique_ptr<engine::SoftwareCanvas> canvas_;
  std::unique_ptr<engine::SceneRenderer> renderer_;
  engine::RgbaImage shot_;
};
