// The converter page: a value and a unit in, the value in every unit of the
// unit's group out. The state lives in the address, so a link reproduces it.
// The package by its name, as the page's import map says where it is.
import {
  load,
  UnitsError,
  AmbiguousUnitError,
  UnknownUnitError,
  UnitParseError,
  ReadError,
  ProfileError,
} from 'tivolen-units';

const loadStart = performance.now();
const units = await load();
const timing = { instantiated: performance.now(), instantiateMs: performance.now() - loadStart };
// Read by the browser test and shown to anyone curious.
window.tivolenUnitsTiming = timing;

const $ = (id) => document.getElementById(id);
const form = { group: $('group'), value: $('value'), unit: $('unit'), search: $('search') };

// A value as the library writes it for the unit: the shortest text that
// reads back as the same double, with the unit's display text.
function show(value, unit) {
  try {
    return units.format(value, unit.code);
  } catch (e) {
    if (!(e instanceof UnitsError)) throw e;
    return `${value} ${unit.text}`; // NaN and the infinities have no written form
  }
}

// What to type for a unit: the name of the symbol the library shows for it.
const symbolOf = (unit) => unit.preferredSymbol?.name ?? unit.name;

const DECIMAL = /^[+-]?(\d+\.?\d*|\.\d+)(e[+-]?\d+)?$/i;

// The value typed, read as the typed symbol writes values (5'-3 1/2" for a
// feet-and-inches symbol), or as a plain number for an expression;
// undefined when it cannot be read.
function parseValue(text, symbol) {
  if (symbol === undefined) {
    return DECIMAL.test(text.trim()) ? Number(text.trim()) : undefined;
  }
  try {
    return units.parseValue(text.trim(), symbol);
  } catch (e) {
    if (!(e instanceof UnitsError)) throw e;
    return undefined;
  }
}

// What the unit field names: a catalogue unit (by name, symbol or code) or
// an expression such as kN/m^2, with the group its dimension belongs to and
// the notes of the words it was read from; or why it names none.
function sourceOf(text) {
  const ref = unitRef(text);
  let refusal;
  try {
    const symbol = units.symbolCode(ref);
    const unit = units.unit(ref);
    return { ref, symbol, code: unit.code, group: unit.group.name, notes: unit.notes };
  } catch (e) {
    if (!(e instanceof UnitsError)) throw e;
    refusal = e;
  }
  if (refusal instanceof AmbiguousUnitError) {
    return { ref, refusal };
  }
  try {
    const expression = units.parseUnit(String(ref));
    return {
      ref,
      group: expression.group?.name,
      problem: expression.group ? undefined : 'group',
      notes: expression.notes,
    };
  } catch (e) {
    if (!(e instanceof UnitsError)) throw e;
    // A word the catalogue lacks says so, with its suggestions; a text
    // that is no expression says where reading stopped.
    return { ref, refusal: e instanceof UnitParseError && /^[\p{L}_]+$/u.test(String(ref)) ? refusal : e };
  }
}

// A code typed in hexadecimal (0x2017) is a code; any other text is read as
// the library reads unit texts (where digits are a number, never a code).
function unitRef(text) {
  const t = text.trim();
  return /^0x[0-9a-f]+$/i.test(t) ? Number(t) : t;
}

const groupUnits = new Map();
function unitsOf(group) {
  if (!groupUnits.has(group)) groupUnits.set(group, units.units(group));
  return groupUnits.get(group);
}

function fillGroups() {
  const options = units.groups().map((g) => new Option(g.name.replace(/([a-z])([A-Z])/g, '$1 $2'), g.name));
  form.group.replaceChildren(...options);
}

function fillUnitNames(group) {
  const names = unitsOf(group).flatMap((u) => [symbolOf(u), u.name]);
  $('unit-names').replaceChildren(...[...new Set(names)].map((n) => new Option(n)));
}

function say(text, choices = []) {
  $('message').hidden = !text;
  $('message').textContent = text ?? '';
  // Units to pick instead: the candidates of an ambiguous word, or the
  // suggestions for an unknown one.
  $('choices').hidden = choices.length === 0;
  $('choices').replaceChildren(
    ...choices.map((u) => {
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = `${u.name} (${u.symbol}) — ${u.group}`;
      button.addEventListener('click', () => {
        form.unit.value = u.name;
        render();
        form.unit.focus();
      });
      const item = document.createElement('li');
      item.append(button);
      return item;
    }),
  );
}

// The notes of the words a unit was read from, beside the results.
function showNotes(notes = []) {
  $('notes').hidden = notes.length === 0;
  $('notes').replaceChildren(
    ...notes.map((n) => {
      const item = document.createElement('li');
      const atom = document.createElement('strong');
      atom.textContent = n.atom;
      item.append(atom, `: ${n.note}`);
      return item;
    }),
  );
}

function refusalText(text, refusal) {
  if (refusal instanceof AmbiguousUnitError) {
    return [`“${text}” names several units; pick one:`, refusal.candidates];
  }
  if (refusal instanceof UnknownUnitError && refusal.suggestions.length > 0) {
    return [`“${text}” is not a unit. Did you mean:`, refusal.suggestions];
  }
  if (refusal instanceof UnitParseError) {
    return [`“${text}” is not a unit: cannot read it from “${text.slice(refusal.offset)}”`, []];
  }
  return [`“${text}” is not a unit`, []];
}

function saveState() {
  const params = new URLSearchParams({
    group: form.group.value,
    value: form.value.value,
    unit: form.unit.value,
  });
  history.replaceState(null, '', `#${params}`);
  $('link').href = location.href;
}

let shownGroup;
function render() {
  const body = $('results').tBodies[0];
  const source = sourceOf(form.unit.value);
  if (source.group && source.group !== form.group.value) {
    form.group.value = source.group; // the unit decides the group
  }
  if (shownGroup !== form.group.value) {
    shownGroup = form.group.value;
    // The suggestions wait until the table is shown.
    const group = shownGroup;
    setTimeout(() => group === shownGroup && fillUnitNames(group), 0);
  }
  saveState();
  showNotes(source?.notes);
  if (!form.unit.value.trim()) {
    say('Type a unit');
    body.replaceChildren();
    return;
  }
  if (source.refusal || source.problem) {
    say(
      ...(source.refusal
        ? refusalText(form.unit.value.trim(), source.refusal)
        : [`“${form.unit.value}” is a unit no quantity of the catalogue has`]),
    );
    body.replaceChildren();
    return;
  }
  const value = parseValue(form.value.value, source.symbol);
  if (value === undefined) {
    const unitText = source.symbol === undefined ? source.ref : units.symbolText(source.symbol);
    say(`“${form.value.value}” is not a value in ${unitText}`);
    body.replaceChildren();
    return;
  }
  say();
  const rows = unitsOf(shownGroup).map((u) => {
    const row = document.createElement('tr');
    let text;
    try {
      // People see the exact result (the double nearest the true value).
      text = show(units.convert(value, source.symbol ?? source.ref, u.code, { exact: true }), u);
    } catch (e) {
      if (!(e instanceof UnitsError)) throw e;
      text = '—';
    }
    if (u.code === source.code) row.className = 'source';
    row.insertCell().append(whole(text));
    for (const cell of [u.name, symbolOf(u)]) {
      row.insertCell().textContent = cell;
    }
    return row;
  });
  body.replaceChildren(...rows);
  timing.firstConversion ??= performance.now();
}

// The display profiles: what is typed in any unit of the quantity, read
// through the chosen profile into SI and shown as that profile shows it.
const display = { profile: $('profile'), precision: $('precision'), typed: $('typed') };
const SYSTEM_OF = { si: 'si', 'metric-engineering': 'metric', 'us-architectural': 'us', 'us-engineering': 'us', imperial: 'imperial' };

// A span that keeps its value whole when the line wraps.
function whole(text) {
  const span = document.createElement('span');
  span.className = 'value';
  span.textContent = text;
  return span;
}

function sayDisplay(text) {
  $('display-message').hidden = !text;
  $('display-message').textContent = text ?? '';
}

// The preset, with the precision control's value for the group when set:
// the profile's own JSON, changed and read back as a host would save it.
function chosenProfile(group) {
  const preset = units.profile(display.profile.value);
  const precision = display.precision.value.trim();
  if (precision === '') return preset;
  const json = JSON.parse(preset.toJSON());
  const unit = units.unit(preset.symbol(group).code);
  json.groups[group] = { ...(json.groups[group] ?? { unit: unit.name, format: 'FixedPoint' }), precision: Number(precision) };
  preset.free();
  return units.profileFromJSON(JSON.stringify(json));
}

function renderDisplay() {
  const group = form.group.value;
  $('usual').replaceChildren(
    ...units.usualUnits(group, SYSTEM_OF[display.profile.value]).map((u) => whole(u.preferredSymbol?.text ?? u.name)),
  );
  let profile;
  try {
    profile = chosenProfile(group);
  } catch (e) {
    if (!(e instanceof ProfileError)) throw e;
    sayDisplay(`Precision ${display.precision.value} does not suit this quantity's form (${e.key})`);
    $('shown').replaceChildren();
    $('in-si').replaceChildren();
    return;
  }
  try {
    const si = profile.readSI(display.typed.value, group);
    sayDisplay();
    $('shown').replaceChildren(whole(profile.formatSI(si, group)));
    const siUnit = units.siUnit(group);
    $('in-si').replaceChildren(whole(siUnit ? units.format(si, siUnit.code) : String(si)));
  } catch (e) {
    if (!(e instanceof ReadError)) throw e;
    const where = e.length > 0 ? `: “${display.typed.value.slice(e.offset, e.offset + e.length)}”` : '';
    sayDisplay(`“${display.typed.value}” ${e.why}${e.group ? ` (${e.group})` : ''}${where}`);
    $('shown').replaceChildren();
    $('in-si').replaceChildren();
  } finally {
    profile.free();
  }
}

function renderSearch() {
  const found = units.search(form.search.value).slice(0, 40);
  $('found').replaceChildren(
    ...found.map((u) => {
      const item = document.createElement('li');
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = `${u.name} (${symbolOf(u)}) — ${u.group.name}`;
      button.addEventListener('click', () => {
        form.unit.value = symbolOf(u);
        render();
        form.value.focus();
      });
      item.append(button);
      return item;
    }),
  );
}

function restore() {
  const params = new URLSearchParams(location.hash.slice(1));
  form.group.value = params.get('group') ?? 'Length';
  if (!form.group.value) form.group.value = 'Length';
  form.value.value = params.get('value') ?? '1';
  form.unit.value = params.get('unit') ?? symbolOf(unitsOf(form.group.value)[0]);
}

fillGroups();
restore();
render();
$('status').textContent = `${units.groups().length} quantities, library ${units.version}`;

renderDisplay();
for (const control of Object.values(display)) control.addEventListener('input', renderDisplay);
form.group.addEventListener('change', renderDisplay);
form.unit.addEventListener('input', renderDisplay);
$('display').addEventListener('submit', (e) => e.preventDefault());

form.value.addEventListener('input', render);
form.unit.addEventListener('input', render);
form.group.addEventListener('change', () => {
  const group = unitsOf(form.group.value);
  if (sourceOf(form.unit.value)?.group !== form.group.value) form.unit.value = symbolOf(group[0]);
  render();
});
form.search.addEventListener('input', renderSearch);
$('convert').addEventListener('submit', (e) => e.preventDefault());
window.addEventListener('hashchange', () => {
  restore();
  render();
});
