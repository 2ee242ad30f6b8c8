// Small helpers for the elements the screen tools add.

export function make(tag, attributes = {}, text) {
  const e = document.createElement(tag);
  for (const [k, v] of Object.entries(attributes)) e.setAttribute(k, v);
  if (text !== undefined) e.textContent = text;
  return e;
}

export function button(text, attributes = {}) {
  return make("button", { type: "button", class: "ev-tool", ...attributes }, text);
}

export const nextFrame = () => new Promise((resolve) => requestAnimationFrame(() => resolve()));
