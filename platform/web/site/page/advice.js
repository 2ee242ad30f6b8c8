// Advice on fields and answers. A field's text that the app cannot read as a number is marked
// (aria-invalid and a hint beside it); what the app computes from it is the app's own business.
// An empty field is not marked. The hint element is made with the field, so marking adds no
// element. A text that reads, but perhaps not as the user meant, gets advice in the same element
// (data-advice, no aria-invalid): a group separator where a decimal one was likely meant, or a
// result it leads to that no value can have (infinite, undefined, below absolute zero). A field
// that the app says makes the inputs invalid (its sentence, web_host.cpp) is marked with it.
const HINTS = ["", "Not a number", "Too large"];
const hints = new WeakMap();     // each input's hint element
const suffixes = new WeakMap();  // each output's fixed unit
const units = new WeakMap();     // each output's unit (its suffix or its unit caption)
const appProblems = new WeakMap(); // each input's sentence from the app, when it has one
const ABSOLUTE = new Set(["K", "°R"]);

function markField(input, text) {
  const hint = hints.get(input);
  const failure = text === "" ? 0 : withTexts([text], (p, n) => state.app._engcalc_reads(p, n)) || 0;
  const problem = text === "" ? "" : appProblems.get(input) || "";
  const invalid = failure !== 0 || problem !== "";
  const message = failure !== 0 ? HINTS[failure] : problem || separatorAdvice(text) || resultAdvice(input);
  if ((input.getAttribute("aria-invalid") === "true") === invalid && hint.textContent === message) return;
  if (invalid) input.setAttribute("aria-invalid", "true");
  else input.removeAttribute("aria-invalid");
  hint.textContent = message;
  hint.toggleAttribute("data-advice", !invalid);
  hint.hidden = message === "";
}

// A group separator that is not followed by exactly three digits was most likely meant as the
// decimal one ("1.5" under 1.234,5 reads as 15). The advice says how the text reads: the app
// drops group separators.
function separatorAdvice(text) {
  const [decimal, group] = state.format;
  if (!group || !text.includes(group)) return "";
  const whole = text.split(decimal)[0];
  let misplaced = false;
  for (let at = whole.indexOf(group); at >= 0; at = whole.indexOf(group, at + group.length)) {
    if (!/^\d{3}(?!\d)/.test(whole.slice(at + group.length))) misplaced = true;
  }
  if (!misplaced) return "";
  const name = (symbol) => (/^\s+$/.test(symbol) ? "a space" : `“${symbol}”`);
  return `Read as ${text.trim().split(group).join("")}: ${name(group)} separates thousands here; ` +
    `the decimal mark is ${name(decimal)}.`;
}

// Answers no value can have, each with the fields it points at: the fields holding a zero when an
// answer turns infinite or undefined, otherwise (on a screen that computes as the user types) the
// field edited last; that field too when an answer in an absolute scale (kelvin, rankine) is
// negative. Judged when an answer's text changes and on every calculation. On a screen whose
// answers change only when a calculation is pressed, a field edited since is no longer pointed
// at: those answers are not its own any more.
function numberText(output) {
  const suffix = suffixes.get(output);
  const text = output.textContent;
  return suffix && text.endsWith(suffix) ? text.slice(0, -suffix.length) : text;
}

function isZero(text) {
  const mantissa = text.replace(/[eE].*$/s, "");
  return /^[\s+\-−]*[\d.,'\s\u00a0\u202f]+$/.test(mantissa) && /\d/.test(mantissa) && !/[1-9]/.test(mantissa);
}

function problemOf(output, zeros) {
  const number = numberText(output);
  // On a screen that computes as the user types, the answers are the last edit's own; a
  // calculation's may come from any of its fields, so there only a zero is pointed at.
  const last = state.lastEdited;
  const edited = !state.pressComputes && last?.isConnected && last.value !== "" ? [last] : [];
  if (/Infinity|NaN/.test(number)) {
    const infinite = number.includes("Infinity");
    // Of several zeros any one may be the divisor: the page cannot tell which.
    const verb = zeros.length > 1 ? "may make" : "makes";
    if (zeros.length) return { fields: zeros, message: `A zero here ${verb} a result ${infinite ? "infinite" : "undefined (NaN)"}.` };
    return edited.length ? { fields: edited, message: `This value makes a result ${infinite ? "infinite" : "undefined (NaN)"}.` } : null;
  }
  if (ABSOLUTE.has(units.get(output)) && /^\s*[-−]/.test(number) && /[1-9]/.test(number) && edited.length) {
    return { fields: edited, message: `Below absolute zero: a result in ${units.get(output)} is negative.` };
  }
  return null;
}

function judge(outputs) {
  const zeros = [...screenElement.querySelectorAll("input[data-widget]")].filter((i) => isZero(i.value));
  for (const output of outputs) {
    const problem = output.isConnected ? problemOf(output, zeros) : null;
    if (problem) state.problems.set(output, problem);
    else state.problems.delete(output);
  }
}

function resultAdvice(input) {
  for (const { fields, message } of state.problems.values()) if (fields.includes(input)) return message;
  return "";
}

// After a call into the app: the answers judged again where they changed, all of them on a
// calculation. A screen that computes as the user types shows an edit's answers in the next
// frame: they are all judged then, once they are the edit's own. Every field is marked again
// when the advice changed.
function adviseAfter(event) {
  const before = [...state.problems.values()];
  if (event === "edit" && !state.pressComputes) {
    state.judgeAll = true;
  } else if (event === "press" || state.judgeAll) {
    state.judgeAll = false;
    judge(screenElement.querySelectorAll("output[data-widget]"));
  } else if (state.changed.size) {
    judge(state.changed);
  } else if (event === "edit") {
    for (const p of state.problems.values()) p.fields = p.fields.filter((f) => f !== state.lastEdited);
  }
  state.changed.clear();
  const after = [...state.problems.values()];
  if (after.length !== before.length || after.some((p, i) => p !== before[i]) || event === "edit") {
    for (const input of screenElement.querySelectorAll("input[data-widget]")) state.rewritten.add(input);
  }
}

// A screen's hints start afresh: no problems, nothing edited yet.
function startHints(built) {
  state.problems = new Map();
  state.lastEdited = null;
  state.judgeAll = false;
  state.pressComputes = built.entries.some((e) => e.role === "primary");
}
