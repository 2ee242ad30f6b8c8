// A screen's inputs as link parts ([NAME, VALUE] pairs: what links, kept inputs and history
// hold), read from the screen in `main` and typed back into it as a user would.

import { fromLinkNumber, toLinkNumber } from "./links.js";
import { nextFrame } from "./dom.js";

export const inputs = (main) => [...main.querySelectorAll("input[data-widget]")];
export const lists = (main) => [...main.querySelectorAll("select[data-widget]")];
export const results = (main) => [...main.querySelectorAll(".result")].filter((r) => r.querySelector("output[data-widget]"));
export const primaries = (main) => [...main.querySelectorAll('button[data-role="primary"][data-action]')];
export const computesAsTyped = (main) => primaries(main).length === 0;

// The screen's inputs as link parts in the number format `format`: drop-downs first (a preset
// fills its field, and the field's own text comes after it), then every field that holds text,
// then the calculations whose answers are current (by `currency`, calculations.js).
export function partsOf(main, format, currency) {
  const parts = [];
  for (const list of lists(main)) if (list.selectedIndex > 0) parts.push([list.dataset.widget, String(list.selectedIndex)]);
  for (const input of inputs(main)) if (input.value !== "") parts.push([input.dataset.widget, toLinkNumber(input.value, format)]);
  for (const action of currency?.currentActions() ?? []) parts.push(["press", action]);
  return parts;
}

function type(input, text) {
  input.value = text;
  input.dispatchEvent(new Event("input", { bubbles: true }));
}

function choose(list, index) {
  list.selectedIndex = index;
  list.dispatchEvent(new Event("change", { bubbles: true }));
}

// Types the parts in as a user would, one frame after each, until `stopped()` says the screen
// is gone. Fields and drop-downs the parts do not name go back to how the screen starts first,
// so that what comes back is exactly what was kept.
export async function applyParts(main, parts, format, stopped) {
  const named = new Set(parts.map(([k]) => k));
  for (const list of lists(main)) if (!named.has(list.dataset.widget) && list.selectedIndex !== 0) choose(list, 0);
  for (const input of inputs(main)) if (!named.has(input.dataset.widget) && input.value !== "") type(input, "");
  for (const [key, value] of parts) {
    if (stopped()) return;
    if (key === "press") {
      // Only a calculation of this screen: never an advert, an article or a way off the screen.
      const target = primaries(main).find((b) => b.dataset.action === value);
      if (!target) continue;
      target.click();
    } else {
      const widget = main.querySelector(`[data-widget="${CSS.escape(key)}"]`);
      if (widget instanceof HTMLInputElement) {
        type(widget, fromLinkNumber(value, format));
      } else if (widget instanceof HTMLSelectElement) {
        if (!/^\d+$/.test(value) || Number(value) >= widget.options.length) continue;
        choose(widget, Number(value));
      } else {
        continue;
      }
    }
    await nextFrame();
  }
}

// A short text of kept parts in the screen's order, with the option texts and in the number
// format `format`.
export function summaryOf(main, parts, format) {
  const values = new Map(parts.filter(([key]) => key !== "press"));
  const bits = [];
  for (const widget of main.querySelectorAll("input[data-widget], select[data-widget]")) {
    const value = values.get(widget.dataset.widget);
    if (value === undefined) continue;
    if (widget instanceof HTMLSelectElement) bits.push(widget.options[Number(value)]?.textContent ?? value);
    else bits.push(fromLinkNumber(value, format));
  }
  return bits.join(" · ");
}
