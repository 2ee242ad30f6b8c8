// The start: the screen drawn from the build's data, then the module, which takes it over. When
// the module cannot be had the page says so (failure.js), and its Retry loads it again, after
// the service worker has dropped a kept copy that does not compile.

// The module's script and its WebAssembly; a retry asks for the script under another address,
// as the browser keeps a module script that failed.
async function loadApp(attempt) {
  const { default: createEngcalc } = await import(attempt ? `./engcalc.js?attempt=${attempt}` : "./engcalc.js");
  return createEngcalc({ page: host });
}

async function startApp(attempt) {
  let module;
  try {
    module = await loadApp(attempt);
  } catch (error) {
    appFailed(error, () => repairCache(["engcalc.js", "engcalc.wasm"]).then(() => startApp(attempt + 1)));
    return;
  }
  clearFailure();
  // The screen the address names gets its library module before the app takes over, so that
  // what the user does meanwhile keeps waiting for it.
  const { name } = address();
  const asked = location.hash;
  const library = missingLibrary(module, name || "menu");
  const reachable = !library || await loadLibrary(library);
  const drawn = state.early;
  state.app = module;
  sendPrecision();
  listen();
  if (name === "menu" || !reachable || !openAddressed()) load("menu");
  if (!reachable) {
    libraryFailed(library, screenTitle(name), () => location.replace(asked));
  }
  // What the user did on the early screen goes to the app, unless the app showed another.
  const taken = state.taking;
  state.taking = null;
  if (drawn && taken === drawn) {
    for (const event of drawn.queue) if (state.current === drawn.screen.name) event();
  }
  // The app is live: what the page shows from now on is the app's.
  document.documentElement.dataset.engcalc = "live";
  wake();
  // A task queued from an animation frame runs after that frame's paint. The screen tools come
  // last, and the page works without them.
  requestAnimationFrame(() => setTimeout(() => {
    ensureFormat();
    if (state.modules.has("screen-tools")) {
      import("./screen-tools.js").then((tools) => tools.start(shared),
        (error) => console.info("engcalc: the screen tools could not be loaded; the screens work without them", error));
    }
  }, 0));
}

state.startAddress = address();
watchFailures();
watchUpdates();
drawEarly();
startApp(0);
