#include "backend/sdl/gl_partial_present.h"

#include <SDL_opengl.h>

#include <array>
#include <cstring>
#include <string_view>

namespace desktop {

namespace {

// GLX_EXTENSIONS of glXGetClientString; GLX's own header would bring Xlib's into the game.
constexpr int kGlxExtensions = 3;
constexpr std::string_view kCopySubBuffer = "GLX_MESA_copy_sub_buffer";
// The names Mesa gives its software rasterisers.
constexpr std::array<std::string_view, 3> kSoftwareRenderers = {"llvmpipe", "softpipe",
                                                                "Software Rasterizer"};

bool namesSoftware(std::string_view renderer) {
  for (std::string_view software : kSoftwareRenderers) {
    if (renderer.find(software) != std::string_view::npos) return true;
  }
  return false;
}

bool lists(std::string_view extensions, std::string_view wanted) {
  std::size_t at = 0;
  while ((at = extensions.find(wanted, at)) != std::string_view::npos) {
    std::size_t end = at + wanted.size();
    bool starts = at == 0 || extensions[at - 1] == ' ';
    bool ends = end == extensions.size() || extensions[end] == ' ';
    if (starts && ends) return true;
    at = end;
  }
  return false;
}

}  // namespace

// The few GLX calls the present makes, with Xlib's display and drawable as opaque handles, found
// through SDL so that the game links no OpenGL library of its own.
struct GlPartialPresent::Functions {
  using Display = void;
  using Drawable = unsigned long;
  const GLubyte*(APIENTRY* getString)(GLenum) = nullptr;
  Display*(APIENTRY* getCurrentDisplay)() = nullptr;
  Drawable(APIENTRY* getCurrentDrawable)() = nullptr;
  const char*(APIENTRY* getClientString)(Display*, int) = nullptr;
  void(APIENTRY* copySubBuffer)(Display*, Drawable, int, int, int, int) = nullptr;

  template <typename Function>
  bool find(Function& function, const char* name) {
    function = reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
    return function != nullptr;
  }
  bool findAll() {
    return find(getString, "glGetString") && find(getCurrentDisplay, "glXGetCurrentDisplay") &&
           find(getCurrentDrawable, "glXGetCurrentDrawable") &&
           find(getClientString, "glXGetClientString") &&
           find(copySubBuffer, "glXCopySubBufferMESA");
  }
};

std::unique_ptr<GlPartialPresent> GlPartialPresent::find(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  const char* video = SDL_GetCurrentVideoDriver();
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strcmp(info.name, "opengl") != 0 ||
      video == nullptr || std::strcmp(video, "x11") != 0) {
    return nullptr;
  }
  // SDL makes its context current as it draws.
  SDL_RenderFlush(renderer);
  auto glx = std::make_unique<Functions>();
  if (SDL_GL_GetCurrentContext() == nullptr || !glx->findAll()) return nullptr;
  const auto* name = reinterpret_cast<const char*>(glx->getString(GL_RENDERER));
  Functions::Display* display = glx->getCurrentDisplay();
  if (name == nullptr || !namesSoftware(name) || display == nullptr) return nullptr;
  const char* extensions = glx->getClientString(display, kGlxExtensions);
  if (extensions == nullptr || !lists(extensions, kCopySubBuffer)) return nullptr;
  return std::unique_ptr<GlPartialPresent>(new GlPartialPresent(renderer, std::move(glx)));
}

GlPartialPresent::GlPartialPresent(SDL_Renderer* renderer, std::unique_ptr<Functions> glx)
    : renderer_(renderer), glx_(std::move(glx)) {}

GlPartialPresent::~GlPartialPresent() = default;

// OpenGL counts the window's rows from the bottom.
void GlPartialPresent::show(const SDL_Rect& area, int windowHeight) {
  SDL_RenderFlush(renderer_);
  glx_->copySubBuffer(glx_->getCurrentDisplay(), glx_->getCurrentDrawable(), area.x,
                      windowHeight - area.y - area.h, area.w, area.h);
}

}  // namespace desktop
