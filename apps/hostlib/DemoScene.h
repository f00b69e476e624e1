#pragma once
// A small built-in scene that exercises actions, timers and touches, for
// the headless host before (and besides) the game.
//
// Nodes: "Button" (200 x 100 at 512,384): a tap counts in its tag, pulses it
// and is ignored while the pulse runs (opacity 254); "Mover" slides back and
// forth for ever; "Ticker" counts seconds in its tag; a Back key counts in the
// tag of "BackCounter".
#include <string>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"

namespace sim {

class DemoLayer : public engine::Layer {
 public:
  static DemoLayer* create();
  void build();
};

struct DemoScene {
  static engine::Scene* createScene();
};

// Class name of the running scene's first layer, or of the scene itself.
std::string runningLayerClass(const engine::Director& director);

}  // namespace sim
