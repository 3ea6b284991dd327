// What a layout source knows of the device class it is evaluated for, by the name of that class's layout file.
local device(w, h, tablet) = {
  local d = self,

  // The content area.
  w: w,
  h: h,
  tablet: tablet,

  pick(onPhone, onTablet):: if tablet then onTablet else onPhone,
  // A length in the units of picture sources: a tablet's picture is twice as many units across.
  u(n):: d.pick(n, 2 * n),
  // A length that grows with the type: roomier on tablets, but not doubled.
  t(n):: d.pick(n, std.floor(1.5 * n + 0.5)),

  // On tablets a screen's view is moved right by the side menu's width. Its frames count from the view's own left edge,
  // so they run from 0 to `width` and centre on `cx`. `left` is where that edge lies on the stage.
  menu: d.pick(0, 134),
  left: d.menu,
  width: w - d.menu,
  cx: d.width / 2,

  margin: d.pick(12, 24),
  radius: d.t(10),
  topBar: d.pick(44, 66),
  navBar: d.pick(52, 0),
  // The least size of anything tappable, and the height of a full button.
  touch: d.pick(40, 52),
  button: d.pick(46, 68),

  font: {
    title: d.t(20),
    large: d.t(18),
    body: d.t(16),
    text: d.t(14),
    small: d.t(12),
    tiny: d.t(10),
  },
};

{
  iphone: device(320, 480, false),
  iphone5: device(320, 568, false),
  android_large: device(320, 512, false),
  android_long: device(320, 570, false),
  ipad: device(768, 1024, true),
}
