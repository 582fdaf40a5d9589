// The least a game can do to show a frame: SDL opens a window of the game's size as the game
// opens its own, clears it and presents once. The start-up and memory figures of the game are
// taken against this program's.

#include <SDL.h>

namespace {
constexpr int kWidth = 540;
constexpr int kHeight = 960;
}  // namespace

int main(int, char**) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window =
      SDL_CreateWindow("Farkle", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer =
      window != nullptr
          ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
          : nullptr;
  if (renderer != nullptr) {
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_DestroyRenderer(renderer);
  }
  if (window != nullptr) SDL_DestroyWindow(window);
  SDL_Quit();
  return renderer != nullptr ? 0 : 1;
}
