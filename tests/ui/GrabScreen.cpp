// Saves a rectangle of the X screen as a PNG file, for the end-to-end test's
// screenshot: grab-screen LEFT TOP WIDTH HEIGHT FILE.png
#include <cstdio>

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

int main(int argc, char* argv[]) {
  QGuiApplication Application(argc, argv);
  if (argc != 6) {
    std::fprintf(stderr, "usage: %s LEFT TOP WIDTH HEIGHT FILE.png\n", argv[0]);
    return 2;
  }
  const int Left = std::atoi(argv[1]);
  const int Top = std::atoi(argv[2]);
  const int Width = std::atoi(argv[3]);
  const int Height = std::atoi(argv[4]);
  // Window 0 is the root window: the grab includes the window manager's frame.
  const QPixmap Shot = QGuiApplication::primaryScreen()->grabWindow(0, Left, Top, Width, Height);
  return Shot.save(QString::fromLocal8Bit(argv[5]), "PNG") ? 0 : 1;
}
