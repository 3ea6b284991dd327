// What shows while the game waits for its first screen.
function(d) {
  loading: {
    background: { x: d.w / 2, y: d.h / 2, w: d.w, h: d.h },
  },
}
