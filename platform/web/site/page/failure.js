// The failure path: what the page cannot load, it says so in plain words above the screen
// (#failure, an alert), with a Retry that tries the load again. While the app's own module is
// missing the screen drawn early is dead: it is dimmed and takes no input (data-failed,
// inert), so it never looks ready. A library module that cannot be had leaves the app working;
// the notice names the screen that could not open, and its Retry opens it again (with the
// link's inputs, when a link asked for it).
const failureNotice = document.getElementById("failure");
const failureText = document.getElementById("failure-text");
const failureRetry = document.getElementById("failure-retry");

const APP_FAILED = "The calculator could not be loaded. Check the connection, then try again.";

// Shows the notice; `retry` runs on the button, `dead` when the screen cannot work meanwhile.
function showFailure(text, retry, dead) {
  state.failure = { text, retry, dead };
  failureText.textContent = text;
  failureRetry.disabled = false;
  failureRetry.removeAttribute("aria-busy");
  failureNotice.hidden = false;
  document.documentElement.dataset.failed = dead ? "app" : "library";
  screenElement.inert = dead;
  if (dead && state.early) state.early.queue = [];
  failureNotice.scrollIntoView?.({ block: "nearest" });
}

function clearFailure() {
  state.failure = null;
  failureNotice.hidden = true;
  delete document.documentElement.dataset.failed;
  screenElement.inert = false;
}

function appFailed(error, retry) {
  console.error("engcalc: the calculator's module could not be loaded", error);
  showFailure(APP_FAILED, retry, true);
}

function libraryFailed(library, title, retry) {
  showFailure(`“${title}” could not be opened: its part of the calculator (${library}) did not load. ` +
    "Check the connection, then try again.", retry, false);
  // A link that asked for the screen is the notice's now: the screen tools drop it.
  document.dispatchEvent(new CustomEvent("engcalc:unopened", { detail: { library } }));
}

function clearLibraryFailure() {
  if (state.failure && !state.failure.dead) clearFailure();
}

function watchFailures() {
  failureRetry.addEventListener("click", () => {
    const failure = state.failure;
    if (!failure) return;
    failureRetry.disabled = true;
    failureRetry.setAttribute("aria-busy", "true");
    if (!failure.dead) clearFailure();
    failure.retry();
  });
}

// Asks the service worker to drop the kept copies of `files` that do not hold what the build
// stamped (a download cut short, a disk that lies) and to fetch them again; resolves when it
// has (or at once, with no worker; after a while, with one that does not answer).
function repairCache(files) {
  const worker = navigator.serviceWorker?.controller;
  if (!worker) return Promise.resolve();
  return new Promise((resolve) => {
    const channel = new MessageChannel();
    const timer = setTimeout(resolve, 10000);
    channel.port1.onmessage = () => {
      clearTimeout(timer);
      resolve();
    };
    worker.postMessage({ type: "engcalc-repair", files }, [channel.port2]);
  });
}
