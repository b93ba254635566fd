#pragma once
// Helpers of the presentation tests: one-colour pictures and reading pixels of the frame.
#include <SDL.h>

#include <fstream>
#include <string>

#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/render/RenderSystem.h"
#include "tests/testkit/HeadlessGame.h"

namespace vurble::rendertest {

// A square SVG of one colour in a temporary folder; returns its absolute path.
inline std::string SolidSvg(const std::string& dir, const std::string& name, const char* fill) {
  std::string path = dir + "/" + name + ".svg";
  std::ofstream(path) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\" "
                         "viewBox=\"0 0 100 100\"><rect width=\"100\" height=\"100\" fill=\""
                      << fill << "\"/></svg>";
  return path;
}

// Pixel of the last frame at script coordinates (y down), as 0xRRGGBB.
inline unsigned PixelAt(Engine& e, int x, int y) {
  auto* rs = e.GetSystem<RenderSystem>();
  SDL_Surface* f = rs ? rs->frame() : nullptr;
  if (!f || x < 0 || y < 0 || x >= f->w || y >= f->h) return 0xFFFFFFFFu;
  auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(f->pixels) + y * f->pitch);
  return row[x] & 0xFFFFFF;
}

inline Camera* AddCamera(Engine& e, const char* name = "Main Camera", unsigned bg = 0x000000) {
  GameObject* go = e.CreateObject(name);
  go->tag = "MainCamera";
  auto* c = go->AddComponent<Camera>();
  c->backgroundColor = Color::Hex(bg);
  return c;
}

}  // namespace vurble::rendertest
