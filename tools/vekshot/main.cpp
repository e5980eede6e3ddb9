// vekshot <png file>: saves the window shown on the display ($DISPLAY) as a PNG picture, the
// largest one where several are shown; scripts/run uses it for the menu's picture under a
// virtual display, which shows the menu alone and has no window manager to frame it.
#include <xcb/xcb.h>

#include <QApplication>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cstdio>
#include <cstdlib>

namespace {

// The largest window shown on the root window of the display, 0 when none is shown.
WId ShownWindow() {
  int screenNumber = 0;
  xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
  if (xcb_connection_has_error(connection)) {
    xcb_disconnect(connection);
    return 0;
  }
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
  for (int i = 0; i < screenNumber && screens.rem; ++i) xcb_screen_next(&screens);
  WId found = 0;
  long largest = 0;
  if (screens.rem) {
    xcb_query_tree_reply_t* tree =
        xcb_query_tree_reply(connection, xcb_query_tree(connection, screens.data->root), nullptr);
    if (tree) {
      const xcb_window_t* children = xcb_query_tree_children(tree);
      for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
        xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
            connection, xcb_get_window_attributes(connection, children[i]), nullptr);
        const bool shown = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE &&
                           attributes->_class == XCB_WINDOW_CLASS_INPUT_OUTPUT;
        std::free(attributes);
        if (!shown) continue;
        xcb_get_geometry_reply_t* geometry =
            xcb_get_geometry_reply(connection, xcb_get_geometry(connection, children[i]), nullptr);
        if (!geometry) continue;
        const long area = long(geometry->width) * geometry->height;
        std::free(geometry);
        if (area > largest) {
          largest = area;
          found = children[i];
        }
      }
      std::free(tree);
    }
  }
  xcb_disconnect(connection);
  return found;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: vekshot <png file>\n");
    return 2;
  }
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) {
    std::fprintf(stderr, "vekshot: no screen\n");
    return 1;
  }
  const WId window = ShownWindow();
  if (window == 0) {
    std::fprintf(stderr, "vekshot: no window is shown\n");
    return 1;
  }
  const QPixmap picture = screen->grabWindow(window);
  if (picture.isNull() || !picture.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
    std::fprintf(stderr, "vekshot: the picture could not be saved\n");
    return 1;
  }
  return 0;
}
