// What the screen tools keep on the device, each key read through its own check: storage holds
// whatever another version of the page, another program or a damaged disk left there, so a
// value is taken only in the shape this module writes. An entry that does not fit is dropped
// and the rest kept; a value that needed dropping is written back cleaned, so that the page's
// first paint (which reads the same keys) finds what the tools will show. Nothing here throws.
//
//   engcalc.recent       [SCREEN, …], newest first
//   engcalc.kept.SCREEN  { last: parts, history: [{ parts, at, text? }] }  parts: [[NAME, VALUE], …]
//                        (the screens' tools' own, kept-inputs.js)

const RECENT = "engcalc.recent";
export const RECENT_SIZE = 3;

const isText = (value) => typeof value === "string";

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
    read,
    // Whether it was kept.
    write: (key, value) => storage.write(key, value),
    recent: () => read(RECENT, recentShape),
    keepRecent: (names) => storage.write(RECENT, recentShape(names)),
  };
}
