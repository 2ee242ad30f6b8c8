// The host's side in the page: the object the module calls (web_host.cpp, Module.page). It
// takes each screen the app loads as its layout document, the texts that changed, and supplies
// what the app asks of the browser: quitting, Android, the house adverts, the library calls.
const host = {
  // The one place that tells an Android phone: the app asks it here, and so does the back
  // gesture (frames.js). Asked each time, since a browser may change its user agent at run time.
  isAndroid() {
    return /Android/i.test(navigator.userAgent);
  },

  // A call of the app into a library module with the bytes of its arguments: the bytes of its
  // answers, or null when it gave none (or is not loaded).
  callLibrary(library, call, bytes) {
    const module = state.libraries.get(library);
    const at = module ? module.engcalc_input(bytes.length) : 0;
    if (!at) return null;
    new Uint8Array(module.memory.buffer, at, bytes.length).set(bytes);
    const size = module.engcalc_call(call, bytes.length);
    return size > 0 ? new Uint8Array(module.memory.buffer, module.engcalc_result(), size) : null;
  },

  // A screen the app loaded, as its layout document (a JSON text). The screen the page drew
  // early is taken over as it stands when the documents are the same (no new elements, no
  // scrolling); any other is built.
  showScreen(text) {
    const loaded = JSON.parse(text);
    const screen = readScreen(loaded);
    const early = state.early;
    if (early && sameScreen(early.document, loaded)) {
      state.widgets = early.widgets;
      startHints(early);
      state.taking = early;
      document.title = screen.name === "menu" ? "engcalc" : `${screen.title} · engcalc`;
    } else {
      state.ahead.clear();
      showScreen(screen, buildScreen(screen));
      window.scrollTo(0, 0);
    }
    state.early = null;
    const banners = host.ads.newBanners;
    if (banners.length !== bannerSlot.children.length || banners.some((b, i) => bannerSlot.children[i] !== b)) {
      bannerSlot.replaceChildren(...banners);
    }
    host.ads.newBanners = [];
    state.current = screen.name;
    state.shown = { name: screen.name, title: screen.title };
    history.replaceState(history.state, "", `#/${state.current}${state.addressQuery}`);
    state.addressQuery = "";
    clearLibraryFailure();
  },

  showText(index, text) {
    const w = state.widgets[index];
    if (!w || state.taking?.touched.has(index)) return;
    if (state.ahead.has(index)) {
      if (text === "" && state.ahead.get(index) === w) return;  // drawn ahead of the first frame
      state.ahead.delete(index);
    }
    state.written = true;
    if (w instanceof HTMLInputElement) {
      if (w.value !== text) w.value = text;
      state.rewritten.add(w);
    } else if (w instanceof SVGSVGElement) {
      if (figureTexts.get(w) !== text) drawFigure(w, text);
    } else if (w.textContent !== text) {
      showLabel(w, text);
      state.changed.add(w);
    }
  },

  // Why the input's text makes the inputs invalid ("" when it does not): marked as the call returns.
  showProblem(index, text) {
    const w = state.widgets[index];
    if (!(w instanceof HTMLInputElement)) return;
    if (text) appProblems.set(w, text);
    else appProblems.delete(w);
    state.rewritten.add(w);
  },

  showIndex(index, value) {
    const w = state.widgets[index];
    if (!(w instanceof HTMLSelectElement) || state.taking?.touched.has(index)) return;
    state.written = true;
    w.selectedIndex = value >= 0 && value < w.options.length ? value : -1;
    if (state.modal.length) showModes();
  },

  // Close the app window where the browser allows it, otherwise leave the app.
  // An installed app's window may be closed by script; a browser tab cannot, so the page leaves.
  quit() {
    state.quitting = true;
    document.documentElement.dataset.quitting = "true";
    if (matchMedia("(display-mode: standalone)").matches) window.close();
    location.replace("about:blank");
  },

  // House adverts; the ad unit decides nothing here (there is only our own content).
  ads: {
    views: new Map(),
    newBanners: [],
    // A banner the page showed before the module arrived is the app's first.
    createBanner(handle) {
      const view = state.early?.banners.shift() || bannerView();
      this.views.set(handle, view);
      this.newBanners.push(view);
    },
    destroyBanner(handle) {
      const view = this.views.get(handle);
      if (view) view.remove();
      this.views.delete(handle);
      this.newBanners = this.newBanners.filter((v) => v !== view);
    },
    loadBanner(handle) {
      const view = this.views.get(handle);
      if (view) view.hidden = false;
    },
    // Nothing to fetch: loaded once the current event has been handled.
    loadInterstitial(handle) {
      Promise.resolve().then(() => call(state.app._engcalc_ad_loaded, handle));
    },
    showInterstitial() {
      if (!interstitial.open) interstitial.showModal();
    },
  },
};
