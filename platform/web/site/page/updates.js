// Updates. The service worker (sw.js) keeps the site for offline use and, at each start, checks
// it against the server. When it has a newer copy ready it says so; the page tells the user, and
// takes the copy when they ask (or the next start does).
const updateNotice = document.getElementById("update");

function watchUpdates() {
  if (!("serviceWorker" in navigator)) return;
  const worker = navigator.serviceWorker;
  let asked = false;
  worker.addEventListener("message", (e) => {
    if (e.data?.type === "engcalc-update-ready" && updateNotice) updateNotice.hidden = false;
    if (e.data?.type === "engcalc-updated" && asked) location.reload();
  });
  document.getElementById("update-take")?.addEventListener("click", () => {
    asked = true;
    if (worker.controller) worker.controller.postMessage({ type: "engcalc-take-update" });
    else location.reload();
  });
  // The check waits until the start is over, so that its requests never compete with it.
  let timer = 0;
  const check = () => {
    clearTimeout(timer);
    timer = setTimeout(() => worker.controller?.postMessage({ type: "engcalc-check" }), 2000);
  };
  // The install fetches the whole site; it waits until the page's own files have arrived and
  // the frame after that has been drawn (a task queued from an animation frame runs after its
  // paint), so that its start does not fall on the first paint. Without a worker (refused by
  // the browser's settings) the page works on, only not offline.
  window.addEventListener("load", () => {
    requestAnimationFrame(() => setTimeout(() => {
      worker.register("./sw.js").then(() => worker.ready).then(check,
        (error) => console.info("engcalc: no service worker, so no offline copy", error));
    }, 0));
  }, { once: true });
  worker.addEventListener("controllerchange", check);
  document.addEventListener("visibilitychange", () => {
    if (document.visibilityState === "visible") check();
  });
}
