// The game's colours, by the names that the picture tables use.

const palette = {
  sky: '#1B74B8',
  navy: '#0A2A52',
  panel: '#06203F',
  well: '#04162E',
  blue: '#2B9BE8',
  green: '#4CB944',
  red: '#FF5A58',
  amber: '#FFB627',
  purple: '#9B6BE8',
  social: '#4267B2',
  grey: '#7F93AB',
  quiet: '#BFE0FA',
  white: '#FFFFFF',
};

const lips = {
  navy: '#061B38',
  blue: '#1B74B8',
  green: '#35902F',
  red: '#C93D3F',
  amber: '#D18A00',
  purple: '#7448BD',
  social: '#2F4C87',
};

/** A palette name as a colour; anything else is taken to be a colour already. */
export const colourOf = (name) => palette[name] ?? name;

/** The darker edge under a button of the named colour. */
export const lipOf = (name) => lips[name];
