// The benchmark itself, for Node (bench.mjs) and the browser (bench.html):
// the package beside plain JavaScript in the same run. Each round times the
// peer and the package back to back, so a busy machine slows both alike; the
// figures are medians over the rounds, the ratio the median of the rounds'
// ratios.
export const ROUNDS = 21;
const SCALAR_CALLS = 1_000_000;
const ARRAY_LENGTH = 1 << 20;
const ARRAY_PASSES = 4;

const median = (xs) => [...xs].sort((p, q) => p - q)[xs.length >> 1];

let sink = 0;
let clock; // ns
// ns per operation of `body(n)`, which performs n operations.
function once(n, body) {
  const start = clock();
  sink += body(n);
  return (clock() - start) / n;
}

// The peer and each contender, round by round.
function compare(n, peer, contenders) {
  const peerTimes = [];
  const times = contenders.map(() => []);
  const ratios = contenders.map(() => []);
  for (let round = 0; round < ROUNDS; ++round) {
    const p = once(n, peer);
    peerTimes.push(p);
    contenders.forEach(([, body], i) => {
      const t = once(n, body);
      times[i].push(t);
      ratios[i].push(t / p);
    });
  }
  return {
    peer: median(peerTimes),
    contenders: contenders.map(([name], i) => ({ name, ns: median(times[i]), ratio: median(ratios[i]) })),
  };
}

/** Runs every comparison; `now` answers nanoseconds. Returns the report lines. */
export function run(units, now) {
  clock = now;
  // The factors come from the library at run time, so the JavaScript loop
  // cannot fold them into a constant.
  const factors = [units.factor('ft', 'm'), 1];
  const [a, b] = factors;

  const scalar = compare(
    SCALAR_CALLS,
    (n) => {
      let s = 0;
      for (let i = 0; i < n; ++i) s += (i * a) / b;
      return s;
    },
    [
      ["convert(x, 'ft', 'm')", (n) => {
        let s = 0;
        for (let i = 0; i < n; ++i) s += units.convert(i, 'ft', 'm');
        return s;
      }],
      ['convert(x, 0x2017, 0x2001)', (n) => {
        let s = 0;
        for (let i = 0; i < n; ++i) s += units.convert(i, 0x2017, 0x2001);
        return s;
      }],
      ["convert(x, 'DegF', 'degC')", (n) => {
        let s = 0;
        for (let i = 0; i < n; ++i) s += units.convert(i, 'DegF', 'degC');
        return s;
      }],
    ],
  );

  const values = Float64Array.from({ length: ARRAY_LENGTH }, (_, i) => i * 0.37 - 1000);
  const out = new Float64Array(ARRAY_LENGTH);
  const array = compare(
    ARRAY_LENGTH * ARRAY_PASSES,
    () => {
      for (let pass = 0; pass < ARRAY_PASSES; ++pass) {
        for (let i = 0; i < ARRAY_LENGTH; ++i) out[i] = (values[i] * a) / b;
      }
      return out[ARRAY_LENGTH - 1];
    },
    [
      ["convertArray(x, 'ft', 'm', out)", () => {
        for (let pass = 0; pass < ARRAY_PASSES; ++pass) units.convertArray(values, 'ft', 'm', out);
        return out[ARRAY_LENGTH - 1];
      }],
      ["convertArray(x, 'DegF', 'degC', out)", () => {
        for (let pass = 0; pass < ARRAY_PASSES; ++pass) units.convertArray(values, 'DegF', 'degC', out);
        return out[ARRAY_LENGTH - 1];
      }],
    ],
  );


  const lines = [];
  const line = (name, ns, ratio) =>
    lines.push(
      `${name.padEnd(46)} ${ns.toFixed(2).padStart(7)} ns${ratio === undefined ? '' : `  ${ratio.toFixed(2)}x`}`,
    );
  line('x * a / b, plain JavaScript', scalar.peer);
  for (const c of scalar.contenders) line(c.name, c.ns, c.ratio);
  line('out[i] = x[i] * a / b, per value', array.peer);
  for (const c of array.contenders) line(`${c.name}, per value`, c.ns, c.ratio);
  if (Number.isNaN(sink)) lines.push('(sink)'); // keeps the work observable
  return lines;
}
