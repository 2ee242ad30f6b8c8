// What the screen tools keep on the device, each key read through its own check: storage holds
// whatever another version of the page, another program or a damaged disk left there, so a
// value is taken only in the shape this module writes. An entry that does not fit is dropped
// and the rest kept; a value that needed dropping is written back cleaned, so that the page's
// first paint (which reads the same keys) finds what the tools will show. Nothing here throws.
//
//   engcalc.kept.SCREEN  { last: parts, history: [{ parts, at, text? }] }  parts: [[NAME, VALUE], …]
//   engcalc.recent       [SCREEN, …], newest first

const KEPT = "engcalc.kept.";
const RECENT = "engcalc.recent";
export const HISTORY_SIZE = 5;
export const RECENT_SIZE = 3;
// The times a Date can hold, in milliseconds since 1970.
const LATEST = 8.64e15;

const isText = (value) => typeof value === "string";
const isPart = (part) => Array.isArray(part) && part.length === 2 && isText(part[0]) && part[0] !== "" && isText(part[1]);
const isParts = (parts) => Array.isArray(parts) && parts.every(isPart);
const isTime = (at) => Number.isInteger(at) && at >= 0 && at <= LATEST;
const isEntry = (entry) => entry !== null && typeof entry === "object" && isParts(entry.parts) && isTime(entry.at) &&
  (entry.text === undefined || isText(entry.text));
const isRecord = (value) => value !== null && typeof value === "object" && !Array.isArray(value);

function keptShape(value) {
  if (!isRecord(value)) return { last: [], history: [] };
  return {
    last: isParts(value.last) ? value.last : [],
    history: Array.isArray(value.history) ? value.history.filter(isEntry).slice(0, HISTORY_SIZE) : [],
  };
}

function recentShape(value) {
  if (!Array.isArray(value)) return [];
  return [...new Set(value.filter((name) => isText(name) && name !== ""))].slice(0, RECENT_SIZE);
}

// The store on the page's guarded storage (page/state.js: text, write).
export function keptStore(storage) {
  // The value under `key` in the shape `shape` gives it; a stored text that differs from that
  // shape's own is replaced by it.
  function read(key, shape) {
    const text = storage.text(key);
    let value = null;
    try {
      value = text === null ? null : JSON.parse(text);
    } catch {
      value = null;
    }
    const clean = shape(value);
    if (text !== null && JSON.stringify(clean) !== text) storage.write(key, clean);
    return clean;
  }

  return {
    kept: (screen) => read(KEPT + screen, keptShape),
    // Whether it was kept.
    keep: (screen, kept) => storage.write(KEPT + screen, keptShape(kept)),
    recent: () => read(RECENT, recentShape),
    keepRecent: (names) => storage.write(RECENT, recentShape(names)),
  };
}
