#pragma once

#include <cstdint>

// The browser side of the backend (library/*.js), called by name. Texts are UTF-8, colours and
// boxes are floats, pixels are canvas pixels.
extern "C" {

// canvas_library.js
void farkle_canvas_begin_frame(float r, float g, float b);
void farkle_canvas_upload_picture(int id, const std::uint32_t* pixels, int width, int height);
void farkle_canvas_forget_picture(int id);
void farkle_canvas_draw_picture(int id, float r, float g, float b, float a, float x, float y,
                                float width, float height, float degrees, unsigned mirror);
void farkle_canvas_fill_disc(float x, float y, float width, float height, float r, float g, float b,
                             float a);
// Writes the width and the height of the line.
void farkle_canvas_measure_text(const char* text, bool bold, int pixels, float* size);
void farkle_canvas_draw_text(const char* text, bool bold, int pixels, float r, float g, float b,
                             float a, float x, float y, float width, float height);
void farkle_canvas_clip_to(float x, float y, float width, float height);
void farkle_canvas_clear_clip();

// audio_library.js
bool farkle_audio_available();
void farkle_audio_upload(int id, const float* samples, int count, int rate);
void farkle_audio_play(double voice, int clip, float volume, bool loop);
void farkle_audio_set_volume(double voice, float volume);
void farkle_audio_stop(double voice);
bool farkle_audio_playing(double voice);

// storage_library.js
bool farkle_storage_usable();
// A copy to free, or null when there is no such item.
char* farkle_storage_read(const char* name);
bool farkle_storage_write(const char* name, const char* text);

// page_library.js
// Sizes the canvas to the window in device pixels and writes width and height.
bool farkle_page_fit_canvas(int* size);
// Canvas pixels per CSS pixel.
double farkle_page_pixel_ratio();
void farkle_page_notice(const char* text);
void farkle_page_open(const char* address);
// Gives the page's hidden text field the focus (bringing up a phone's keyboard), or takes it.
void farkle_page_text_entry(bool on);
// A frame ran: when it started (the page's clock, milliseconds), how long its work took, and
// whether it drew. The first frame drawn tells the page the game is up.
void farkle_page_frame(double startedAt, double workMilliseconds, bool drawn);
}
