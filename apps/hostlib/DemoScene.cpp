/*
 * Builds one layer of named nodes whose tags serve as counters, so that a node dump shows which
 * touches, keys and timer ticks arrived. The callbacks capture plain pointers to the layer's
 * children and rely on those children staying in the layer.
 */
#include "hostlib/DemoScene.h"

#include "engine/core/Action.h"
#include "engine/core/Ease.h"
#include "engine/core/Input.h"

namespace sim {

using namespace engine;

DemoLayer* DemoLayer::create() {
  // build adds its children on each call, so it should run once per layer, as it does here.
  auto* layer = make<DemoLayer>();
  layer->build();
  return layer;
}

void DemoLayer::build() {
  setName("DemoLayer");
  auto* button = Sprite::create();
  button->setName("Button");
  button->setContentSize({200, 100});
  button->setPosition(512, 384);
  button->setTag(0);
  addChild(button, 1);

  auto* mover = Sprite::create();
  mover->setName("Mover");
  mover->setContentSize({50, 50});
  mover->setPosition(100, 100);
  addChild(mover);
  // The two moves cancel out: x goes from 100 to 300 and back in two seconds, without drift.
  mover->runAction(repeatForever(sequence(moveBy(1.0f, {200, 0}), moveBy(1.0f, {-200, 0}))));

  auto* ticker = Node::create();
  ticker->setName("Ticker");
  ticker->setTag(0);
  addChild(ticker);
  ticker->schedule("tick", [ticker](float) { ticker->setTag(ticker->tag() + 1); }, 1.0f);

  auto* backCounter = Node::create();
  backCounter->setName("BackCounter");
  backCounter->setTag(0);
  addChild(backCounter);

  addTouchListener({.began = [this, button](const Touch& t) {
                      const Rect box = button->boundingBox();
                      // boundingBox is in the layer's coordinates, so the touch is converted to
                      // them first. A miss also returns true, so this listener claims the touch
                      // either way.
                      if (!box.containsPoint(convertToNodeSpace(t.location)) || button->opacity() != 255)
                        return true;
                      // The opacity doubles as the busy flag: a second tap within the 0.2 seconds
                      // of the two scalings is not counted, and the final callFunc restores 255.
                      button->setOpacity(254);  // busy until the pulse ends
                      button->setTag(button->tag() + 1);
                      button->runAction(sequence(scaleTo(0.1f, 0.9f), scaleTo(0.1f, 1.0f),
                                                 callFunc([button] { button->setOpacity(255); })));
                      return true;
                    },
                    .swallow = true});
  addKeyListener({.released = [backCounter](KeyCode k) {
    if (k == KeyCode::Back) backCounter->setTag(backCounter->tag() + 1);
  }});
}

Scene* DemoScene::createScene() {
  Scene* scene = Scene::create();
  scene->addChild(DemoLayer::create());
  return scene;
}

std::string runningLayerClass(const Director& director) {
  Scene* scene = director.runningScene();
  if (!scene) return "none";
  for (const auto& child : scene->children())
    if (dynamic_cast<Layer*>(child.get())) return child->className();
  return scene->className();
}

}  // namespace sim
