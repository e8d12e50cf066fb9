// build/bench_bare PICTURE SECONDS [--first-frame] [--size WxH]
// The bench's yardstick: a 576 x 960 window (or the size given) that draws one picture at 60
// frames a second with the mixer open, and nothing else. Prints the moment of
// its first frame, then its processor seconds over SECONDS of frames and its
// peak memory.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

namespace {

int Width = 576, Height = 960;
constexpr double FrameSeconds = 1.0 / 60.0;

double now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double processorSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

long peakKiB() {
  std::ifstream status("/proc/self/status");
  std::string word;
  long kib = 0;
  while (status >> word)
    if (word == "VmHWM:") status >> kib;
  return kib;
}

void drawFrame(SDL_Renderer* renderer, SDL_Texture* picture) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
  }
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, picture, nullptr, nullptr);
  SDL_RenderPresent(renderer);
}

// 60 frames a second of real time, as the game paces itself.
void pace(double& next) {
  next += FrameSeconds;
  double wait = next - now();
  if (wait > 0)
    std::this_thread::sleep_for(std::chrono::duration<double>(wait));
  else
    next = now();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: bench_bare PICTURE SECONDS [--first-frame] [--size WxH]\n");
    return 2;
  }
  bool firstOnly = false;
  for (int i = 3; i < argc; ++i) {
    if (std::strcmp(argv[i], "--first-frame") == 0) firstOnly = true;
    if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc)
      std::sscanf(argv[++i], "%dx%d", &Width, &Height);
  }
  double seconds = std::atof(argv[2]);
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0) return 1;
  Mix_Init(MIX_INIT_MP3);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        Width, Height, SDL_WINDOW_SHOWN);
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  SDL_Texture* picture = renderer ? IMG_LoadTexture(renderer, argv[1]) : nullptr;
  if (!picture) {
    std::fprintf(stderr, "bench_bare: %s\n", SDL_GetError());
    return 1;
  }
  double next = now();
  drawFrame(renderer, picture);
  std::printf("first-frame %.6f\n", now());
  std::fflush(stdout);
  if (!firstOnly) {
    pace(next);
    double processor = processorSeconds(), start = now();
    while (now() - start < seconds) {
      drawFrame(renderer, picture);
      pace(next);
    }
    std::printf("bare %.4f %.4f %ld\n", processorSeconds() - processor, now() - start, peakKiB());
  }
  SDL_DestroyTexture(picture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_Quit();
  return 0;
}
