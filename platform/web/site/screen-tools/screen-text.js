// The screen as text: what Copy all puts on the clipboard and what a history entry says. Only
// what the user sees: the fields of the mode chosen (the others are hidden), each with its
// unit, a unit drop-down folded into the field it gives the unit of, and the answers that are
// current. All is read from the DOM in layout order.

import { Currency } from "./calculations.js";

export function captionOf(element) {
  const caption = element.closest(".field, .result")?.querySelector(".caption");
  return caption ? caption.textContent.trim() : "";
}

const shown = (element) => !element.closest("[hidden]");

// One answer as "CAPTION: TEXT"; a converter's rows have no caption but their unit. The units
// beside the text (a unit caption, a label that holds the unit) follow it; a fixed unit inside
// the text is part of it.
export const unitOf = (result) => [...result.querySelectorAll(".value > .unit")].map((u) => u.textContent.trim()).join(" ");
export function answerParts(result) {
  const output = result.querySelector("output[data-widget]");
  const caption = captionOf(output);
  const unit = unitOf(result);
  if (!caption) return { caption: unit || output.dataset.widget, text: output.textContent };
  return { caption, text: `${output.textContent}${unit ? ` ${unit}` : ""}` };
}
export function answerLine(result) {
  const { caption, text } = answerParts(result);
  return `${caption}: ${text}`;
}

// The unit a drop-down gives: the symbol in its option's brackets ("Bar (bar)": "bar"), or the
// option itself ("kgf/cm² g").
function unitChosen(list) {
  const option = list.selectedOptions[0]?.textContent.trim() ?? "";
  const symbol = /\(([^()]+)\)$/.exec(option);
  return symbol ? symbol[1] : option;
}

// A drop-down of units (its name says so) right under the field whose unit it gives (the
// screen tools' own notes between them aside).
function unitListOf(input) {
  const field = input.closest(".field");
  let next = field?.nextElementSibling;
  while (next && next.matches(".ev")) next = next.nextElementSibling;
  const list = next?.matches(".field") ? next.querySelector(":scope > select[data-widget]") : null;
  return list && /UnitDropdown$/.test(list.dataset.widget) ? list : null;
}

// The fields and choices shown, in layout order, each { element, caption, value, unit, head },
// unit drop-downs folded into their fields. `head`: the one value a converter converts, on top.
export function shownInputs(main) {
  const folded = new Set();
  const entries = [];
  for (const e of main.querySelectorAll("input[data-widget], select[data-widget]")) {
    if (!shown(e) || folded.has(e)) continue;
    if (e instanceof HTMLInputElement) {
      const list = unitListOf(e);
      if (list) folded.add(list);
      const own = e.parentElement.querySelector(":scope > .unit")?.textContent.trim() ?? "";
      const unit = e.value === "" ? "" : list ? unitChosen(list) : own;
      entries.push({ element: e, caption: captionOf(e), value: e.value, unit, head: !!e.closest(".ev-head") });
    } else {
      entries.push({ element: e, caption: captionOf(e), value: e.selectedOptions[0]?.textContent ?? "", unit: "", head: false });
    }
  }
  return entries;
}

// The answers shown that have a text and are current: not pending (no input yet), not stale.
export function currentAnswers(main) {
  return [...main.querySelectorAll(".result")].filter((r) => {
    const output = r.querySelector("output[data-widget]");
    return output && shown(r) && output.textContent !== "" && !output.classList.contains("unit") &&
      !r.hasAttribute("data-pending") && Currency.isCurrent(r);
  });
}

// Copy all: the title, the inputs, the current answers and the link. Answers that are no longer
// current are left out, and a line says so.
export function screenText(main, link) {
  const lines = [main.querySelector("h1")?.textContent.trim() || document.title];
  for (const { caption, value, unit, head } of shownInputs(main)) {
    const text = `${value}${unit ? ` ${unit}` : ""}`;
    lines.push(head ? text : `${caption}: ${text}`);
  }
  for (const result of currentAnswers(main)) lines.push(answerLine(result));
  if (main.querySelector(".result[data-stale]")) {
    lines.push("(Answers of the earlier inputs left out: not calculated again since the inputs changed.)");
  }
  lines.push(link);
  return lines.join("\n");
}

// The answer a history entry names: the first current one that gives what another mode of the
// screen would ask for (a hidden field's caption, such as the enthalpy of a state given by its
// pressure and temperature), otherwise the first that does not repeat an input.
function mainAnswer(main, inputs) {
  const answers = currentAnswers(main).map((r) => ({ result: r, ...answerParts(r) }));
  const hidden = new Set([...main.querySelectorAll("input[data-widget]")].filter((i) => !shown(i)).map(captionOf));
  const typed = inputs.filter((i) => i.value !== "");
  const repeats = (a) => typed.some((i) => (i.caption && a.caption.toLowerCase().includes(i.caption.toLowerCase())) ||
    a.text === i.value || a.text === `${i.value} ${i.unit}`);
  return answers.find((a) => hidden.has(a.caption)) ||
    answers.find((a) => /\d/.test(a.text) && !repeats(a)) || answers[0] || null;
}

// A history entry's text: the fields typed in with their captions and units, and the main
// answer ("Pressure 4 MPa · Temperature 400 °C → Specific enthalpy 3214.37 kJ/kg").
export function entryText(main) {
  const inputs = shownInputs(main).filter((i) => i.element instanceof HTMLInputElement);
  const bits = inputs.filter((i) => i.value !== "").map(({ caption, value, unit, head }) =>
    [head ? "" : caption, value, unit].filter((t) => t !== "").join(" "));
  const answer = mainAnswer(main, inputs);
  return `${bits.join(" · ")}${answer ? ` → ${answer.caption} ${answer.text}` : ""}`;
}
