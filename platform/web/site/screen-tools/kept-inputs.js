// Each screen's last inputs and history as the screen tools keep them, read through the store's
// checks (kept-store.js): an entry of another shape is dropped, the rest kept.
//
//   engcalc.kept.SCREEN  { last: parts, history: [{ parts, at, text? }] }  parts: [[NAME, VALUE], …]

const KEPT = "engcalc.kept.";
export const HISTORY_SIZE = 5;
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

// On the menu's store (kept-store.js: read, write).
export function keptInputs(store) {
  return {
    kept: (screen) => store.read(KEPT + screen, keptShape),
    // Whether it was kept.
    keep: (screen, kept) => store.write(KEPT + screen, keptShape(kept)),
  };
}
