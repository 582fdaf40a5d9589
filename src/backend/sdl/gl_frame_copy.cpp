/*
 * Copies an SDL target texture to the window with a framebuffer blit, working beside SDL's own
 * drawing in the same OpenGL context. forTexture attaches the texture to a read framebuffer once,
 * or returns null; toWindow then blits from it on each call. SDL queues its drawing and relies on
 * its own bindings, so both flush that queue before touching OpenGL state and put back what they
 * changed.
 */
#include "backend/sdl/gl_frame_copy.h"

#include <SDL_opengl.h>

#include <cstring>

namespace desktop {

// The few OpenGL calls the copy makes, found through SDL so that the game links no OpenGL
// library of its own.
struct GlFrameCopy::Functions {
  PFNGLGENFRAMEBUFFERSPROC genFramebuffers = nullptr;
  PFNGLDELETEFRAMEBUFFERSPROC deleteFramebuffers = nullptr;
  PFNGLBINDFRAMEBUFFERPROC bindFramebuffer = nullptr;
  PFNGLFRAMEBUFFERTEXTURE2DPROC framebufferTexture2D = nullptr;
  PFNGLCHECKFRAMEBUFFERSTATUSPROC checkFramebufferStatus = nullptr;
  PFNGLBLITFRAMEBUFFERPROC blitFramebuffer = nullptr;
  void(APIENTRY* getIntegerv)(GLenum, GLint*) = nullptr;
  GLboolean(APIENTRY* isEnabled)(GLenum) = nullptr;
  void(APIENTRY* enable)(GLenum) = nullptr;
  void(APIENTRY* disable)(GLenum) = nullptr;

  template <typename Function>
  bool find(Function& function, const char* name) {
    function = reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
    return function != nullptr;
  }
  bool findAll() {
    // The chain stops at the first missing name, so true means every pointer is set.
    return find(genFramebuffers, "glGenFramebuffers") &&
           find(deleteFramebuffers, "glDeleteFramebuffers") &&
           find(bindFramebuffer, "glBindFramebuffer") &&
           find(framebufferTexture2D, "glFramebufferTexture2D") &&
           find(checkFramebufferStatus, "glCheckFramebufferStatus") &&
           find(blitFramebuffer, "glBlitFramebuffer") && find(getIntegerv, "glGetIntegerv") &&
           find(isEnabled, "glIsEnabled") && find(enable, "glEnable") && find(disable, "glDisable");
  }
};

std::unique_ptr<GlFrameCopy> GlFrameCopy::forTexture(SDL_Renderer* renderer, SDL_Texture* texture) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strcmp(info.name, "opengl") != 0) {
    return nullptr;
  }
  auto gl = std::make_unique<Functions>();
  // The context is checked before the lookup: OpenGL function addresses are only meaningful with
  // one current.
  if (SDL_GL_GetCurrentContext() == nullptr || !gl->findAll()) return nullptr;
  SDL_RenderFlush(renderer);
  if (SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) return nullptr;
  GLint name = 0;
  // SDL does not give out a texture's OpenGL name, so it is read back from the binding SDL just
  // made.
  gl->getIntegerv(GL_TEXTURE_BINDING_2D, &name);
  SDL_GL_UnbindTexture(texture);
  GLint reading = 0;
  gl->getIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
  GLuint framebuffer = 0;
  gl->genFramebuffers(1, &framebuffer);
  gl->bindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  gl->framebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, GLuint(name),
                           0);
  bool complete = gl->checkFramebufferStatus(GL_READ_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  gl->bindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(reading));
  if (!complete || name == 0) {
    gl->deleteFramebuffers(1, &framebuffer);
    return nullptr;
  }
  return std::unique_ptr<GlFrameCopy>(new GlFrameCopy(renderer, std::move(gl), framebuffer));
}

GlFrameCopy::GlFrameCopy(SDL_Renderer* renderer, std::unique_ptr<Functions> gl,
                         unsigned framebuffer)
    : renderer_(renderer), gl_(std::move(gl)), framebuffer_(framebuffer) {}

GlFrameCopy::~GlFrameCopy() {
  SDL_RenderFlush(renderer_);
  GLuint framebuffer = framebuffer_;
  // Only the framebuffer goes; the texture attached to it stays.
  gl_->deleteFramebuffers(1, &framebuffer);
}

// SDL keeps its target textures upside down, as OpenGL counts rows from the bottom; the copy
// turns the rows over. SDL's own bindings and scissor are left as they were.
void GlFrameCopy::toWindow(int width, int height) {
  // Drawing still queued for the texture must reach OpenGL first, or the blit would copy an
  // unfinished picture.
  SDL_RenderFlush(renderer_);
  GLint reading = 0;
  gl_->getIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
  bool scissored = gl_->isEnabled(GL_SCISSOR_TEST) == GL_TRUE;
  // A blit obeys the scissor test: a clip still set would cut the copy down to its rectangle.
  if (scissored) gl_->disable(GL_SCISSOR_TEST);
  gl_->bindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  // The destination runs from height down to 0: with a height of 960, source row 0 lands in row
  // 959 and row 959 in row 0. Both sizes match, so GL_NEAREST copies pixels unblended.
  gl_->blitFramebuffer(0, 0, width, height, 0, height, width, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  gl_->bindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(reading));
  if (scissored) gl_->enable(GL_SCISSOR_TEST);
}

}  // namespace desktop
