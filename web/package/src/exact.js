// The exact path in JavaScript: convert, convertDifference and their array
// forms with `{ exact: true }` give the double nearest the true value of each
// conversion (the C interface's tvu_convert_expression_exact and kin), where
// the default is the contract path's bits. Units are read as the contract
// path reads them: each operand by the text the expression calls take.
import { Units } from './units.js';
import { CHUNKED, FAIL, OPERAND_TEXT, TVU, WITH_OPTIONS, coreOf } from './core.js';
import { InvalidArgumentError } from './errors.js';

function checkOptions(options) {
  if (options === null || typeof options !== 'object') {
    throw new InvalidArgumentError('options must be an object such as { exact: true }');
  }
  if (options.exact !== undefined && typeof options.exact !== 'boolean') {
    throw new InvalidArgumentError('options.exact must be true or false');
  }
}

// Each call by its exactness: [contract, exact].
const CALLS = {
  convert: ['tvu_convert_expression', 'tvu_convert_expression_exact'],
  convertDifference: ['tvu_convert_difference', 'tvu_convert_difference_exact'],
  convertArray: ['tvu_convert_expression_array', 'tvu_convert_expression_exact_array'],
  convertDifferenceArray: ['tvu_convert_difference_array', 'tvu_convert_difference_exact_array'],
};

Object.assign(Units.prototype, {
  [WITH_OPTIONS](kind, value, from, to, options, out) {
    checkOptions(options);
    if (options.exact !== true) {
      return kind.endsWith('Array') ? this[kind](value, from, to, out) : this[kind](value, from, to);
    }
    const core = coreOf(this);
    const fn = core.c[CALLS[kind][1]];
    const fromText = this[OPERAND_TEXT](from);
    const toText = this[OPERAND_TEXT](to);
    if (kind.endsWith('Array')) {
      return core.withTexts(fromText, toText, (f, t) =>
        this[CHUNKED](value, out, from, to, (at, n) => fn(at, f, at, t, n)),
      );
    }
    if (typeof value !== 'number') {
      throw new InvalidArgumentError('the value must be a number');
    }
    const result = core.at.result;
    const rc = core.withTexts(fromText, toText, (f, t) => fn(value, f, t, result));
    if (rc !== TVU.OK) this[FAIL](rc, from, to);
    return core.double(result);
  },
});
