#pragma once
// The window tests' screens: beside the offscreen platform's own 800 x 800 primary screen, one
// of 1280 x 1024 and one of 1024 x 768, so that a test can put a window on a screen of the size
// it wants.
#include <QGuiApplication>
#include <QScreen>
#include <QSize>

namespace zef::test {

// The platform's configuration that main hands to the offscreen platform.
inline const char* ConfigurazioneSchermiDiProva() {
  // The platform orders its screens by name: the first is the primary one.
  return R"({"screens": [
    {"name": "a-principale", "x": 0, "y": 0, "width": 800, "height": 800},
    {"name": "b-1280x1024", "x": 800, "y": 0, "width": 1280, "height": 1024},
    {"name": "c-1024x768", "x": 2080, "y": 0, "width": 1024, "height": 768}]})";
}

// The test screen of that size, or nullptr when the platform was started without them.
inline QScreen* SchermoDiProva(QSize lato) {
  for (QScreen* s : QGuiApplication::screens())
    if (s->geometry().size() == lato && s != QGuiApplication::primaryScreen()) return s;
  return nullptr;
}

}  // namespace zef::test
