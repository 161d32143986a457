// A static server for web/ on 127.0.0.1 and Debian's Chromium, headless,
// driven through puppeteer-core: for the page test and the browser benchmark.
import { createServer } from 'node:http';
import { mkdtempSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { delimiter, extname, join, normalize, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

const webRoot = fileURLToPath(new URL('../..', import.meta.url));

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
};

// Serves files under web/ only: the path is normalised and must stay inside.
function serve(request, response) {
  const path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
  let file = resolve(webRoot, `.${normalize(path)}`);
  try {
    if (statSync(file).isDirectory()) file = join(file, 'index.html');
  } catch {
    // answered below
  }
  const type = TYPES[extname(file)];
  if (request.method !== 'GET' || !file.startsWith(webRoot) || !type) {
    response.writeHead(404).end();
    return;
  }
  try {
    const body = readFileSync(file);
    response.writeHead(200, { 'content-type': type, 'cache-control': 'no-store' });
    response.end(body);
  } catch {
    response.writeHead(404).end();
  }
}

function findChromium() {
  for (const dir of (process.env.PATH ?? '').split(delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const candidate = join(dir, name);
      try {
        if (statSync(candidate).isFile()) return candidate;
      } catch {
        // not in this directory
      }
    }
  }
  return undefined;
}

/** Serves web/ and starts Chromium; `close()` stops both and removes the profile. */
export async function startBrowser() {
  const server = createServer(serve);
  await new Promise((ok) => server.listen(0, '127.0.0.1', ok));
  const origin = `http://127.0.0.1:${server.address().port}`;
  const executablePath = findChromium();
  if (!executablePath) {
    server.close();
    throw new Error('chromium is not on PATH');
  }
  const profile = mkdtempSync(join(tmpdir(), 'tivolen-units-chromium-'));
  const args = [
    '--headless',
    '--disable-gpu',
    '--disable-quic',
    '--no-first-run',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    `--user-data-dir=${profile}`,
  ];
  // Chromium's sandbox cannot start as root; anyone else keeps it.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  let browser;
  try {
    browser = await puppeteer.launch({ executablePath, ignoreDefaultArgs: true, args, pipe: true });
  } catch (error) {
    server.close();
    rmSync(profile, { recursive: true, force: true });
    throw error;
  }
  return {
    browser,
    origin,
    async close() {
      await browser.close();
      await new Promise((ok) => server.close(ok));
      rmSync(profile, { recursive: true, force: true });
    },
  };
}
