// The address and the router: #/SCREEN opens SCREEN; what follows a "?" after the name stays on
// the address for the screen tools (links that type inputs in). An address naming no screen (or
// not decodable) while a screen is shown leaves that screen.

// Opens the screen the address names; false when it names none.
function openAddressed() {
  const { name, query } = address();
  if (!name) return false;
  if (missingLibrary(state.app, name)) {
    // The screen exists (it names a library): it opens once its library module is in, unless
    // the address has moved on by then. When it cannot be had, the screen shown stays, and the
    // notice keeps the whole address (the link's inputs too) for its Retry.
    const asked = location.hash;
    whenLibrary(name, () => {
      if (address().name === name && state.current !== name) openAddressedNow(name, query);
    }, (library) => {
      if (address().name !== name) return;
      history.replaceState(history.state, "", `#/${state.current}`);
      libraryFailed(library, screenTitle(name), () => location.replace(asked));
    });
    return true;
  }
  return openAddressedNow(name, query);
}

function openAddressedNow(name, query) {
  state.addressQuery = query;
  const opened = open(name);
  state.addressQuery = "";
  return opened;
}

// The title a screen has on the menu, for a notice about it; its name where the menu is not
// shown.
function screenTitle(name) {
  const button = [...screenElement.querySelectorAll('button[data-role="navigate"][data-arg]')].find((b) => b.dataset.arg === name);
  return button ? button.textContent : name;
}

function listen() {
  window.addEventListener("keydown", (e) => {
    if (e.key !== "Escape" || interstitial.open) return;  // Escape first closes an open advert
    state.escapeDown = true;
    backKey();
  });
  window.addEventListener("keyup", (e) => {
    if (e.key === "Escape") state.escapeDown = false;
  });
  window.addEventListener("blur", () => { state.escapeDown = false; });
  window.addEventListener("languagechange", sendFormat);
  document.addEventListener("engcalc:format", sendFormat);
  document.addEventListener("engcalc:precision", sendPrecision);
  window.addEventListener("hashchange", () => {
    const { name } = address();
    if (name === state.current) return;
    if (!openAddressed()) history.replaceState(history.state, "", `#/${state.current}`);
  });
  document.getElementById("interstitial-close").addEventListener("click", () => interstitial.close());
  if (host.isAndroid()) watchBackGesture();
}
