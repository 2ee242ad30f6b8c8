// A DOM of strings: as much of the document as the page's renderer uses to build the menu
// (elements with classes, texts, attributes and data-*), serialized as the browser serializes
// the same elements (attributes in the order they were set, text and attribute values escaped),
// so that the build writes into index.html the very markup the page would build. Events are not
// markup: listeners are dropped.
const escapeText = (text) => text.replaceAll("&", "&amp;").replaceAll("\u00a0", "&nbsp;").replaceAll("<", "&lt;").replaceAll(">", "&gt;");
const escapeAttribute = (text) => text.replaceAll("&", "&amp;").replaceAll("\u00a0", "&nbsp;").replaceAll("\"", "&quot;");
const VOID = new Set(["br", "hr", "img", "input", "meta", "link"]);

class StringNode {
  constructor(tag) {
    this.localName = tag;
    this.attributes = new Map();
    this.childNodes = [];
    const node = this;
    // element.dataset.someName <-> data-some-name
    this.dataset = new Proxy({}, {
      set(_, key, value) {
        node.setAttribute(`data-${String(key).replace(/[A-Z]/g, (c) => `-${c.toLowerCase()}`)}`, String(value));
        return true;
      },
      get(_, key) {
        return node.attributes.get(`data-${String(key).replace(/[A-Z]/g, (c) => `-${c.toLowerCase()}`)}`);
      },
    });
  }

  setAttribute(name, value) { this.attributes.set(name, String(value)); }
  getAttribute(name) { return this.attributes.get(name) ?? null; }
  removeAttribute(name) { this.attributes.delete(name); }
  set className(value) { this.setAttribute("class", value); }
  get className() { return this.getAttribute("class") ?? ""; }
  set type(value) { this.setAttribute("type", value); }
  set id(value) { this.setAttribute("id", value); }
  set textContent(text) { this.childNodes = [String(text)]; }
  get textContent() { return this.childNodes.map((c) => (typeof c === "string" ? c : c.textContent)).join(""); }
  append(...nodes) { this.childNodes.push(...nodes); }
  addEventListener() {}

  get innerHTML() {
    return this.childNodes.map((c) => (typeof c === "string" ? escapeText(c) : c.outerHTML)).join("");
  }

  get outerHTML() {
    if (this.localName === "#fragment") return this.innerHTML;
    const attributes = [...this.attributes].map(([k, v]) => ` ${k}="${escapeAttribute(v)}"`).join("");
    if (VOID.has(this.localName)) return `<${this.localName}${attributes}>`;
    return `<${this.localName}${attributes}>${this.innerHTML}</${this.localName}>`;
  }
}

export function stringDocument() {
  return {
    createElement: (tag) => new StringNode(tag),
    createDocumentFragment: () => new StringNode("#fragment"),
  };
}
