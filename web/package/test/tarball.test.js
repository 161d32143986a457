// The package as a user gets it: `npm pack`, installed into an empty project,
// imported by name from Node (ESM), with its declarations in the tarball.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

const packageDir = fileURLToPath(new URL('..', import.meta.url));

test('npm pack, npm install, import', (t) => {
  const dir = mkdtempSync(join(tmpdir(), 'tivolen-units-pack-'));
  t.after(() => rmSync(dir, { recursive: true, force: true }));
  const npm = (args, cwd) => execFileSync('npm', args, { cwd, encoding: 'utf8' });
  const packed = JSON.parse(npm(['pack', '--json', '--pack-destination', dir], packageDir))[0];
  const files = packed.files.map((f) => f.path).sort();
  assert.deepEqual(files, [
    'dist/LICENSE',
    'dist/capi.js',
    'dist/tivolen-units-core.mjs',
    'dist/tivolen-units-core.wasm',
    'package.json',
    'src/codes.js',
    'src/core.js',
    'src/definitions.js',
    'src/dialects.js',
    'src/errors.js',
    'src/exact.js',
    'src/field.js',
    'src/index.d.ts',
    'src/index.js',
    'src/node.js',
    'src/units.js',
    'src/words.js',
  ]);
  const sizeOf = (test) => packed.files.filter((f) => test(f.path)).reduce((sum, f) => sum + f.size, 0) / 1024;
  const module = sizeOf((p) => p.startsWith('dist/tivolen-units-core.'));
  const scripts = sizeOf((p) => p === 'dist/capi.js' || /^src\/.*\.js$/.test(p));
  console.log(
    `module (.wasm + loader) ${module.toFixed(1)} KiB, package JavaScript ${scripts.toFixed(1)} KiB, ` +
      `together ${(module + scripts).toFixed(1)} KiB uncompressed; tarball ${(packed.size / 1024).toFixed(1)} KiB`,
  );

  const project = join(dir, 'host');
  execFileSync('mkdir', [project]);
  writeFileSync(join(project, 'package.json'), '{"name":"host","version":"0.0.0","type":"module"}');
  npm(['install', '--offline', '--no-audit', '--no-fund', join(dir, packed.filename)], project);
  assert.ok(existsSync(join(project, 'node_modules/tivolen-units/src/index.d.ts')));
  writeFileSync(
    join(project, 'main.js'),
    "import { load } from 'tivolen-units';\n" +
      'const units = await load();\n' +
      "console.log(units.convert(12, 'ft', 'm'), units.convertArray(new Float64Array([1, 2]), 'mi', 'km').join(' '));\n",
  );
  const out = execFileSync(process.execPath, ['main.js'], { cwd: project, encoding: 'utf8' });
  assert.equal(out.trim(), '3.6576000000000004 1.609344 3.218688');
});
