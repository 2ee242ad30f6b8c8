// Library modules: a screen may compute with a library module of its own (NAME.wasm, named by
// the app: the steam and water properties), which the page loads when such a screen is first
// opened, so that the start does not carry it. The app calls it through host.callLibrary: the
// module leaves its result in its own memory, and the page copies it into the app's.

// The library module the screen `name` computes with; "" when none.
function libraryOf(module, name) {
  const at = withTexts([name], (p, n) => module._engcalc_library(p, n), module);
  if (!at) return "";
  const heap = module.HEAPU8;
  let end = at;
  while (heap[end]) end++;
  return new TextDecoder().decode(heap.subarray(at, end));
}

// The library module the screen `name` needs and the page has not loaded; "" when none.
function missingLibrary(module, name) {
  const library = libraryOf(module, name);
  return state.libraries.has(library) ? "" : library;
}

// The code a screen's first keystrokes run, compiled before they come: the browser compiles a
// module's functions when they are first called. Once a screen has opened, while the page is
// idle, the app runs the screen off the page (engcalc_warm) and its library module its own
// states, a step per idle period; each screen and each library module once.
const warmedScreens = new Set();
const warmedLibraries = new Set();
function warmScreen(name) {
  if (warmedScreens.has(name) || typeof state.app?._engcalc_warm !== "function") return;
  warmedScreens.add(name);
  const steps = [(k) => state.current === name && state.app._engcalc_warm(k) === 1];
  const library = libraryOf(state.app, name);
  const module = state.libraries.get(library);
  if (module && !warmedLibraries.has(library) && typeof module.engcalc_warm === "function") {
    warmedLibraries.add(library);
    steps.push((k) => module.engcalc_warm(k) === 1);
  }
  let step = 0;
  let k = 0;
  const next = () => {
    if (state.quitting || step >= steps.length) return;
    if (steps[step](k)) k += 1;
    else {
      step += 1;
      k = 0;
    }
    whenIdle(next);
  };
  whenIdle(next);
}

// Whether the library module is in (it may have been before). A module that does not arrive
// or does not compile is logged here and told to the user by the caller; the next open tries
// again, after the service worker has dropped a kept copy that does not compile.
async function loadLibrary(library) {
  const file = `${library}.wasm`;
  try {
    const answer = await fetch(`./${file}`);
    if (!answer.ok) throw new Error(`${file}: ${answer.status}`);
    const { instance } = await WebAssembly.instantiateStreaming(answer, {});
    instance.exports._initialize?.();
    state.libraries.set(library, instance.exports);
    return true;
  } catch (error) {
    console.warn(`engcalc: the module ${library} could not be loaded`, error);
    await repairCache([file]);
    return false;
  }
}

// Runs `go` at once when the screen `name` needs no library module that is missing; otherwise
// once it has loaded (`failed(library)` if it cannot be), unless another open is already
// waiting (a second tap is dropped). WAITING when it waits.
const WAITING = Symbol("waiting");
function whenLibrary(name, go, failed) {
  const library = missingLibrary(state.app, name);
  if (!library) return go();
  if (state.libraryWait) return undefined;
  state.libraryWait = loadLibrary(library).then((loaded) => {
    state.libraryWait = null;
    if (loaded) go();
    else failed(library);
  });
  return WAITING;
}
