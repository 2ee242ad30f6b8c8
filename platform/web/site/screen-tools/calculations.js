// A screen's calculations and whether their answers are current. A calculation is a button of
// role "primary"; it reads the fields and drop-downs that stand after the calculation before it
// (or the top of the screen) up to itself, and writes the answers that stand after it up to the
// next one, as every calculator screen is laid out. Its answers are current from its press until
// one of the fields or drop-downs it reads is changed. A screen without such buttons computes as
// the user types: its answers are always those of its inputs.

// The calculations of the screen in `main`, in layout order: { button, action, reads (Set of
// elements), answers (.result elements) }.
export function calculationsOf(main) {
  const calculations = [];
  let reads = new Set();
  let current = null;
  for (const e of main.querySelectorAll('input[data-widget], select[data-widget], button[data-role="primary"][data-action], .result')) {
    if (e.matches("button")) {
      current = { button: e, action: e.dataset.action, reads, answers: [] };
      calculations.push(current);
      reads = new Set();
    } else if (e.matches(".result")) {
      if (current && e.querySelector("output[data-widget]")) current.answers.push(e);
    } else {
      reads.add(e);
    }
  }
  return calculations;
}

// The calculations whose answers are current, by action; kept per screen shown.
export class Currency {
  constructor(main) {
    this.calculations = calculationsOf(main);
    this.current = new Set();
  }

  // A press: that calculation's answers are its inputs' now.
  pressed(button) {
    const c = this.calculations.find((k) => k.button === button);
    if (!c) return;
    this.current.add(c.action);
    for (const result of c.answers) result.removeAttribute("data-stale");
  }

  // A field or drop-down changed: the calculations that read it are no longer current, and
  // their answers that have a text are marked stale.
  edited(widget) {
    for (const c of this.calculations) {
      if (!c.reads.has(widget)) continue;
      this.current.delete(c.action);
      for (const result of c.answers) {
        if (result.querySelector("output[data-widget]").textContent !== "") result.setAttribute("data-stale", "");
      }
    }
  }

  // The actions of the current calculations, in layout order.
  currentActions() {
    return this.calculations.filter((c) => this.current.has(c.action)).map((c) => c.action);
  }

  // Whether an answer row is current: not marked stale (a screen that computes as typed has
  // only current answers).
  static isCurrent(result) {
    return !result.hasAttribute("data-stale");
  }
}
