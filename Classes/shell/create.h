#pragma once
// How the game makes its layers and scenes: allocate without throwing, run
// the build step, and hand back a counted handle (nullptr on failure).
#include <new>

#include "platform/scene/sprite.h"

template <class T>
pf::Handle<T> createLayer() {
  pf::Handle<T> layer(new (std::nothrow) T());
  if (!layer || !layer->init()) return nullptr;
  return layer;
}

// A new scene whose only child is a new layer of type T.
template <class T>
pf::Handle<pf::Scene> createSceneOf() {
  pf::Handle<pf::Scene> scene = pf::Scene::create();
  if (pf::Handle<T> layer = createLayer<T>()) scene->addChild(layer.get());
  return scene;
}
