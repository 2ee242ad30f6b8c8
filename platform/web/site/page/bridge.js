// The bridge to the module: texts into its heap, every call into the app and what the page does
// after it (advice, field marks, the events for the other modules), and the events into the app.

// Every text goes into the module's heap (its malloc), as UTF-8 with its length in bytes, never
// onto its stack: a text of any length, NUL characters included, reaches the app whole.
const encoder = new TextEncoder();
function withTexts(texts, use, module = state.app) {
  const bytes = texts.map((t) => encoder.encode(t));
  const pointers = bytes.map((b) => module._malloc(Math.max(b.length, 1)));
  try {
    if (pointers.includes(0)) return undefined;  // out of memory: the event is dropped
    const heap = module.HEAPU8;  // read after every allocation: growing the heap replaces it
    pointers.forEach((p, i) => heap.set(bytes[i], p));
    return use(...pointers.flatMap((p, i) => [p, bytes[i].length]));
  } finally {
    for (const p of pointers) if (p) module._free(p);
  }
}

// Calls into the app, then tells the page's other modules what changed: a new screen first,
// then that texts were written. Listeners run after the app has returned, so they may send
// events of their own.
// `arg` is passed on, so that a frame needs no closure of its own: frames are most of the calls.
function call(body, arg, event = null) {
  if (state.quitting) return undefined;
  let result;
  try {
    result = body(arg);
  } catch (error) {
    state.shown = null;
    state.written = false;
    state.rewritten.clear();
    state.changed.clear();
    throw error;
  }
  const screen = state.shown;
  const update = state.written;
  state.shown = null;
  state.written = false;
  state.calledWrote = update || screen !== null;
  adviseAfter(event);
  if (state.rewritten.size) {
    const fields = [...state.rewritten];
    state.rewritten.clear();
    for (const input of fields) if (input.isConnected) markField(input, input.value);
  }
  if (screen) {
    document.dispatchEvent(new CustomEvent("engcalc:screen", { detail: screen }));
    warmScreen(screen.name);
  }
  if ((update || screen) && !state.quitting) {
    document.dispatchEvent(new CustomEvent("engcalc:update", { detail: { name: state.current } }));
  }
  if (body !== state.app._engcalc_frame) wake();
  return result;
}

function sendFormat() {
  if (!state.app) return;
  state.formatSent = true;
  state.format = preferredFormat();
  const [decimal, group] = state.format;
  withTexts([decimal, group], (d, dn, g, gn) => state.app._engcalc_set_format(d, dn, g, gn));
}

// The precision setting (state.js), by the app's setter: 0 standard, 1 all.
function sendPrecision() {
  if (typeof state.app?._engcalc_set_precision === "function") state.app._engcalc_set_precision(precisionChoice() === "all" ? 1 : 0);
}

function ensureFormat() {
  if (!state.formatSent) sendFormat();
}

// ---- Events into the app ---------------------------------------------------------------------
// Before the module is live, an event on the screen drawn early is kept (early.js) and handed
// to the app in order once it has taken that screen over.
function edit(index, text) {
  if (!state.app) return keep(index, () => edit(index, text));
  ensureFormat();
  state.lastEdited = state.widgets[index];
  call(() => withTexts([text], (p, n) => state.app._engcalc_edit(index, p, n)), undefined, "edit");
}

function select(index, value) {
  if (!state.app) return keep(index, () => select(index, value));
  ensureFormat();
  call(() => state.app._engcalc_select(index, value));
}

function press(index) {
  if (!state.app) return keep(index, () => press(index));
  ensureFormat();
  const button = state.widgets[index];
  if (button?.dataset.role === "navigate" && button.dataset.arg) {
    pressNavigate(index, button);
    return;
  }
  call(state.app._engcalc_press, index, "press");
}

// A button that opens a screen says it is busy while the screen's library module comes; when
// the module cannot be had, the page says so (failure.js) and its Retry presses again.
function pressNavigate(index, button) {
  const ready = () => button.removeAttribute("aria-busy");
  const waiting = whenLibrary(button.dataset.arg, () => {
    ready();
    if (state.widgets[index] === button) call(state.app._engcalc_press, index, "press");
  }, (library) => {
    ready();
    libraryFailed(library, button.textContent, () => {
      if (state.widgets[index] === button && button.isConnected) pressNavigate(index, button);
    });
  });
  if (waiting === WAITING) button.setAttribute("aria-busy", "true");
}

function load(name) {
  return call(() => withTexts([name], (p, n) => state.app._engcalc_open(p, n))) === 1;
}

function open(name) {
  ensureFormat();
  return load(name);
}
