// A gauge pressure read with its absolute value beside it: under a field whose unit (named after
// its caption, .caption-unit, following its drop-down) is a gauge unit ("bar g"), the absolute
// pressure that the app computes with and the atmosphere added. The factors are the app's
// pressure units (kPa per unit); a gauge pressure is the absolute one less 101.325 kPa.

const KPA = { MPa: 1000, kPa: 1, bar: 100, "kgf/cm²": 98.0665, psi: 6.894757293168 };
const ATMOSPHERE_KPA = 101.325;

// "kgf/cm² g" as { unit: "kgf/cm²", kpa: 98.0665 }; null for an absolute unit or one not known.
function gaugeUnit(text) {
  const match = /^\s*\((.+) g\)\s*$/.exec(text);
  if (!match || !Object.hasOwn(KPA, match[1])) return null;
  return { unit: match[1], kpa: KPA[match[1]] };
}

// A typed text in the current number format as a number; NaN when it is none.
function readNumber(text, { decimal, group }) {
  const plain = text.trim().split(group).join("").split(decimal).join(".");
  return /^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$/.test(plain) ? Number(plain) : NaN;
}

function written(value, { decimal }) {
  return String(Number(value.toPrecision(7))).replace(".", decimal);
}

export function gaugeNotes(main, page) {
  let notes = [];
  const update = () => {
    const format = page.separators();
    for (const { field, input, unit, note } of notes) {
      const gauge = gaugeUnit(unit.textContent);
      const value = gauge ? readNumber(input.value, format) : NaN;
      note.hidden = field.hidden || !Number.isFinite(value);
      if (note.hidden) continue;
      const atmosphere = ATMOSPHERE_KPA / gauge.kpa;
      note.textContent = `= ${written(value + atmosphere, format)} ${gauge.unit} absolute ` +
        `(gauge + ${written(atmosphere, format)} ${gauge.unit} atmosphere, ${written(ATMOSPHERE_KPA, format)} kPa)`;
    }
  };
  return {
    screen() {
      notes = [];
      for (const unit of main.querySelectorAll(".field > .caption-unit")) {
        const field = unit.parentElement;
        const input = field.querySelector("input[data-widget]");
        if (!input) continue;
        const note = document.createElement("p");
        note.className = "ev ev-absolute";
        note.dataset.absolute = input.dataset.widget;
        note.hidden = true;
        field.after(note);
        notes.push({ field, input, unit, note });
      }
      update();
    },
    update,
  };
}
