// The benchmark in headless Chromium (Debian's, found on PATH), through the
// package test's static server and browser setup:
//   node web/bench/browser.mjs   (after `npm ci` in web/package)
import { startBrowser } from '../package/browser/chromium.js';

const session = await startBrowser();
try {
  const page = await session.browser.newPage();
  page.on('pageerror', (e) => console.error(e));
  await page.goto(`${session.origin}/bench/bench.html`);
  await page.waitForFunction(() => window.benchLines !== undefined, { timeout: 300000 });
  for (const line of await page.evaluate(() => window.benchLines)) console.log(line);
} finally {
  await session.close();
}
