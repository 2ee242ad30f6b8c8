// Copy to the clipboard, by the Clipboard API or, without its permission, through a selected
// text; the screen's status line and the control say whether it worked.
import { make } from "./dom.js";

export async function copy(main, text, control) {
  let done = false;
  try {
    await navigator.clipboard.writeText(text);
    done = true;
  } catch {
    // No clipboard permission: the older way, through a selected text.
    const area = make("textarea", { class: "ev-offscreen", readonly: "" });
    area.value = text;
    document.body.append(area);
    area.select();
    try {
      done = document.execCommand("copy");
    } catch {
      done = false;
    }
    area.remove();
  }
  const status = main.querySelector(".ev-status");
  if (status) status.textContent = done ? "Copied." : "Could not copy: select the text instead.";
  if (control) {
    control.dataset.copied = done ? "yes" : "no";
    setTimeout(() => delete control.dataset.copied, 1500);
  }
}
