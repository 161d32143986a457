// The converter page in a real browser: the system's Chromium, headless,
// driven through puppeteer-core, against a static server on 127.0.0.1.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, readFileSync } from 'node:fs';
import { dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { startBrowser } from '../browser/chromium.js';

// The catalogue's counts, from the one file the tests of every language read.
const facts = JSON.parse(readFileSync(new URL('../../../tests/support/catalogue-facts.json', import.meta.url), 'utf8'));

const screenshot =
  process.env.TIVOLEN_UNITS_SCREENSHOT ??
  fileURLToPath(new URL('../../../build/web/page.png', import.meta.url));

let session;
let browser;
let origin;

before(async () => {
  session = await startBrowser();
  ({ browser, origin } = session);
});

after(async () => {
  await session?.close();
});

async function openPage(hash = '', viewport = { width: 900, height: 1000 }) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  const errors = [];
  page.on('pageerror', (e) => errors.push(e));
  await page.goto(`${origin}/site/${hash}`, { waitUntil: 'load' });
  await page.waitForFunction(() => window.tivolenUnitsTiming?.firstConversion !== undefined);
  return { page, errors };
}

const rows = (page) =>
  page.$$eval('#results tbody tr', (trs) => trs.map((tr) => [...tr.cells].map((td) => td.textContent)));

async function replace(page, selector, text) {
  await page.click(selector, { clickCount: 3 });
  await page.keyboard.press('Backspace');
  await page.type(selector, text);
}

test('12 ft shows 3.6576 metres (the exact result) and every unit of Length', async () => {
  const { page, errors } = await openPage();
  await replace(page, '#value', '12');
  await replace(page, '#unit', 'ft');
  const shown = await rows(page);
  const metre = shown.find((r) => r[1] === 'Meter');
  assert.deepEqual(metre?.[0], '3.6576 m');
  assert.equal(shown.length, facts.group_units.Length);
  assert.equal(await page.$eval('#group', (s) => s.value), 'Length');
  assert.match(page.url(), /#group=Length&value=12&unit=ft$/);

  const timing = await page.evaluate(() => window.tivolenUnitsTiming);
  console.log(
    `page: module instantiated in ${timing.instantiateMs.toFixed(1)} ms, ready at ` +
      `${timing.instantiated.toFixed(1)} ms, first conversion at ${timing.firstConversion.toFixed(1)} ms`,
  );
  mkdirSync(dirname(screenshot), { recursive: true });
  await page.screenshot({ path: screenshot, fullPage: false });
  assert.deepEqual(errors, []);
  await page.close();
});

test('the address restores the state; a unit of another group switches the group', async () => {
  const { page } = await openPage('#value=100&unit=degC');
  assert.equal(await page.$eval('#group', (s) => s.value), 'Temperature');
  const shown = await rows(page);
  assert.equal(shown.length, facts.group_units.Temperature);
  assert.equal(shown.find((r) => r[1] === 'DegreeFahrenheit')?.[0], '212 °F');
  await replace(page, '#unit', 'psi');
  assert.equal(await page.$eval('#group', (s) => s.value), 'Pressure');
  await page.close();
});

test('bad input shows a message, not a crash', async () => {
  const { page, errors } = await openPage('#value=1&unit=m');
  await replace(page, '#unit', '<img src=x onerror=alert(1)>');
  assert.match(await page.$eval('#message', (m) => m.textContent), /is not a unit/);
  assert.equal((await rows(page)).length, 0);
  await replace(page, '#unit', 'm');
  await replace(page, '#value', '1,5');
  assert.match(await page.$eval('#message', (m) => m.textContent), /is not a value in m/);
  assert.equal(await page.$('img'), null);
  assert.deepEqual(errors, []);
  await page.close();
});

test('notes beside the result, and the candidates of an ambiguous word to pick from', async () => {
  const { page, errors } = await openPage('#value=1&unit=m');
  assert.equal(await page.$eval('#notes', (n) => n.hidden), true);
  await replace(page, '#unit', 'PoundPerCubicFoot');
  const notes = await page.$eval('#notes', (n) => (n.hidden ? '' : n.textContent));
  assert.match(notes, /^PoundPerCubicFoot: .*500 g/);
  assert.ok((await rows(page)).length > 0);
  await replace(page, '#unit', 'N*m');
  assert.match(await page.$eval('#message', (m) => m.textContent), /names several units/);
  const choices = await page.$$eval('#choices button', (bs) => bs.map((b) => b.textContent));
  assert.ok(choices.some((c) => c.startsWith('NewtonMeter_Torque (N·m) — Torque')), choices.join(' | '));
  await page.click('#choices li:last-child button');
  assert.equal(await page.$eval('#unit', (u) => u.value), 'NewtonMeter_Torque');
  assert.equal(await page.$eval('#group', (s) => s.value), 'Torque');
  assert.deepEqual(errors, []);
  await page.close();
});

test('an unknown word: did you mean', async () => {
  const { page, errors } = await openPage('#value=1&unit=m');
  await replace(page, '#unit', 'furlongs');
  assert.match(await page.$eval('#message', (m) => m.textContent), /“furlongs” is not a unit\. Did you mean/);
  const choices = await page.$$eval('#choices button', (bs) => bs.map((b) => b.textContent));
  assert.ok(choices.some((c) => c.startsWith('Furlong ')), choices.join(' | '));
  await page.click('#choices li:first-child button');
  assert.ok((await rows(page)).some((r) => r[1] === 'Meter'));
  assert.deepEqual(errors, []);
  await page.close();
});

test('keyboard only: search, pick with Enter, and the table follows', async () => {
  const { page } = await openPage('#value=2&unit=m');
  await page.focus('#search');
  await page.keyboard.type('nautical');
  await page.waitForSelector('#found button');
  await page.keyboard.press('Tab');
  const focused = await page.evaluate(() => document.activeElement.textContent);
  assert.match(focused, /Nautical/);
  await page.keyboard.press('Enter');
  const unit = await page.$eval('#unit', (u) => u.value);
  assert.equal((await page.evaluate(() => document.activeElement.id)), 'value');
  assert.ok((await rows(page)).some((r) => r[2] === unit || r[1].includes('Nautical')));
  await page.close();
});

test('a value typed as the symbol writes it', async () => {
  const { page } = await openPage('#value=1&unit=m');
  await replace(page, '#unit', 'Inch_FootPrimeDashInchDoublePrime_Fraction');
  await replace(page, '#value', `5'-3 1/2"`);
  const shown = await rows(page);
  assert.equal(shown.find((r) => r[1] === 'Meter')?.[0], '1.6129 m');
  await page.close();
});

test('an expression: kN/m^2 shows every unit of Pressure', async () => {
  const { page, errors } = await openPage('#value=1&unit=m');
  await replace(page, '#unit', 'kN/m^2');
  assert.equal(await page.$eval('#group', (s) => s.value), 'Pressure');
  const shown = await rows(page);
  assert.equal(shown.length, facts.group_units.Pressure);
  assert.equal(shown.find((r) => r[1] === 'Pascal')?.[0], '1000 Pa');
  await replace(page, '#unit', 'm^7');
  assert.match(await page.$eval('#message', (m) => m.textContent), /no quantity/);
  assert.deepEqual(errors, []);
  await page.close();
});

test('phone width: nothing wider than the screen', async () => {
  const { page } = await openPage('#value=12&unit=ft', { width: 360, height: 740, isMobile: true });
  const width = await page.evaluate(() => document.documentElement.scrollWidth);
  assert.ok(width <= 360, `page is ${width}px wide`);
  await page.close();
});

test('display profiles: typed in any unit, shown as the profile shows it, whole at phone width', async () => {
  const { page, errors } = await openPage('#value=1&unit=m', { width: 360, height: 740, isMobile: true });
  const shown = () => page.$eval('#shown', (d) => d.textContent);
  assert.equal(await page.$eval('#profile', (s) => s.value), 'us-architectural');
  assert.equal(await shown(), '5′-3″'); // 1600 mm is 62.992″: 5′-3″ to the nearest 1/16″
  await replace(page, '#typed', `5' 3 1/2"`);
  assert.equal(await shown(), '5′-3 1/2″');
  assert.equal(await page.$eval('#in-si', (d) => d.textContent), '1.6129000000000002 m');
  await page.select('#profile', 'metric-engineering');
  assert.equal(await shown(), '1\u202f613 mm');
  await replace(page, '#precision', '2');
  assert.equal(await shown(), '1\u202f613.00 mm'); // the preset's 1 mm step still rounds
  await page.select('#profile', 'us-architectural');
  assert.equal(await shown(), '5′-3 1/2″'); // 2 is a denominator: halves of an inch
  await replace(page, '#precision', '3');
  assert.match(await page.$eval('#display-message', (m) => m.textContent), /precision 3/i);
  await replace(page, '#precision', '4');
  assert.equal(await shown(), '5′-3 1/2″');
  await replace(page, '#typed', `5'-13"`);
  assert.match(await page.$eval('#display-message', (m) => m.textContent), /inches must be under 12/);
  await replace(page, '#typed', '3 kg');
  assert.match(await page.$eval('#display-message', (m) => m.textContent), /another quantity \(Mass\)/);
  // A value never breaks inside itself: each sits on one line.
  const broken = await page.$$eval('.value', (spans) =>
    spans.filter((s) => s.getClientRects().length > 1).map((s) => s.textContent),
  );
  assert.deepEqual(broken, []);
  const width = await page.evaluate(() => document.documentElement.scrollWidth);
  assert.ok(width <= 360, `page is ${width}px wide`);
  assert.deepEqual(errors, []);
  await page.close();
});
