// Writes the body of the page that credits every source and photographer.

import { readTable } from './tables.js';

const escaped = (text) => text.replace(/[&<>"]/g, (character) => `&#${character.charCodeAt(0)};`);

const item = (subject, { author, licence, source }) =>
  `<li><a href="${escaped(source)}">${escaped(subject)}</a><br>${escaped(author)}. ${escaped(licence)}.</li>`;

export function creditsPage() {
  const photos = readTable('photos').sort((a, b) => a.en.localeCompare(b.en, 'en'));
  return `<h2>Data and fonts</h2>
<ul>
${readTable('sources').map((source) => item(source.subject, source)).join('\n')}
</ul>
<h2>Photos</h2>
<p>The photos were resized and converted to JPEG, and keep their licences. The terms of the CC licences are at
<a href="https://creativecommons.org/licenses/">creativecommons.org/licenses</a>.</p>
<ul>
${photos.map((photo) => item(photo.en, photo)).join('\n')}
</ul>
`;
}
