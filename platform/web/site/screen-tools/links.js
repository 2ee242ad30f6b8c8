// A link to a screen with its inputs, `#/SCREEN?NAME=VALUE&…`, each part percent-encoded.
export function linkFor(name, parts) {
  const query = parts.map(([k, v]) => `${encodeURIComponent(k)}=${encodeURIComponent(v)}`).join("&");
  return `${location.origin}${location.pathname}#/${encodeURIComponent(name)}${query ? `?${query}` : ""}`;
}

// Numbers in a link: always a decimal point and no group separators, whatever the number format;
// typed in the current format when the link is opened. A text that is no number passes as it is.
const NUMBERISH = /^[\s+\-−]*[\d.,\s\u00a0\u202f']*\d[\d.,\s\u00a0\u202f']*([eE][+-]?\d+)?\s*$/;

export function toLinkNumber(text, { decimal, group }) {
  if (!NUMBERISH.test(text)) return text;
  return text.split(group).join("").split(decimal).join(".");
}

export function fromLinkNumber(text, { decimal }) {
  return NUMBERISH.test(text) ? text.split(".").join(decimal) : text;
}
