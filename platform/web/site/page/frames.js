// The frame loop and the back key. Frames run while something may change. A frame hook reads
// only the widgets and the back key, so once two frames in a row wrote nothing, with no event
// in between, the next would write nothing either: the loop rests then (an idle screen costs
// the phone nothing), and the next event or back key wakes it.

function wake() {
  state.quietFrames = 0;
  askFrame();
}

function askFrame() {
  if (state.frameAsked || !state.app || state.quitting) return;
  state.frameAsked = true;
  requestAnimationFrame(frame);
}

function frame() {
  state.frameAsked = false;
  if (state.quitting) return;
  const held = state.escapeDown || state.escapeLatched;
  state.escapeLatched = false;
  call(state.app._engcalc_frame, held ? 1 : 0);
  if (state.ahead.size) settleAhead();
  state.quietFrames = state.calledWrote || held ? 0 : state.quietFrames + 1;
  if (state.quietFrames < 2) askFrame();
}

// The back key: held while Escape is down, and for one frame after any press (or Android back
// gesture), so that a quick tap between two frames is still seen.
function backKey() {
  state.escapeLatched = true;
  wake();
}

// The Android back gesture goes back one history entry. The page numbers the entries it is on
// ({ engcalcEntry: N } in history.state) and keeps one entry above its first, so that the
// gesture has somewhere to go: only a step back onto a lower number counts as the back key.
// Following a #/SCREEN link adds an entry with no number, which gets the next one; going
// forward again is no back key either.
function pushEntry() {
  history.pushState({ engcalcEntry: 1 }, "");
  state.entry = 1;
}

function watchBackGesture() {
  state.entry = history.state?.engcalcEntry;
  if (!(state.entry > 0)) {
    history.replaceState({ ...history.state, engcalcEntry: 0 }, "");
    pushEntry();
  }
  window.addEventListener("popstate", (e) => {
    const to = e.state?.engcalcEntry;
    if (!Number.isInteger(to)) {
      state.entry += 1;
      history.replaceState({ ...e.state, engcalcEntry: state.entry }, "");
      return;
    }
    if (to < state.entry) backKey();
    state.entry = to;
    if (to === 0) pushEntry();
  });
}
