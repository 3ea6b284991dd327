// What shows while the game waits for its first screen.
function(d) {
  loading: {
    // On tablets the picture is the home screen's, which stands beside the side menu.
    background: { x: d.w / 2 + d.menu, y: d.h / 2, w: d.pick(d.w, 640), h: d.h },
  },
}
