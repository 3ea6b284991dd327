// Writes the page that credits every source and photographer.

import { readTable } from './tables.js';

const escaped = (text) => text.replace(/[&<>"]/g, (character) => `&#${character.charCodeAt(0)};`);

const item = (subject, { author, licence, source }) =>
  `<li><a href="${escaped(source)}">${escaped(subject)}</a><br>${escaped(author)}. ${escaped(licence)}.</li>`;

export function creditsPage() {
  const photos = readTable('photos').sort((a, b) => a.place.localeCompare(b.place, 'en'));
  return `<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Kelvaro: credits</title>
<style>
body { max-width: 40em; margin: auto; padding: 1em; font-family: sans-serif; background: #0D3B6E; color: #BFE0FA; }
h1, h2, a { color: #FFFFFF; }
li { margin-bottom: 0.6em; }
</style>
</head>
<body>
<h1>Credits</h1>
<h2>Data and fonts</h2>
<ul>
${readTable('sources').map((source) => item(source.subject, source)).join('\n')}
</ul>
<h2>Photos</h2>
<p>The photos were resized and converted to JPEG, and keep their licences. The terms of the CC licences are at
<a href="https://creativecommons.org/licenses/">creativecommons.org/licenses</a>.</p>
<ul>
${photos.map((photo) => item(photo.place, photo)).join('\n')}
</ul>
</body>
</html>
`;
}
