// A finding's explanation, its entry of the messages page in Markdown,
// turned into the page's elements.  markdown-it with raw HTML off escapes
// every character of the text before it builds the few elements the
// Markdown marks, and refuses links to script or data addresses, so no
// markup in the text ever reaches the page as markup.
import MarkdownIt from "markdown-it";

const markdown = new MarkdownIt({ html: false, linkify: false, typographer: false });

// The entries tag their fenced blocks "message", "rexx wrong", "rexx right",
// "sh wrong" and "sh right"; the label says which block is which, as
// `talpo-check --explain` does.
const BLOCK_LABELS = { message: "Message:", wrong: "Wrong:", right: "Right:" };

const renderFence = markdown.renderer.rules.fence;
markdown.renderer.rules.fence = (tokens, index, ...rest) => {
  const label = BLOCK_LABELS[tokens[index].info.trim().split(/\s+/).at(-1)];
  const block = renderFence(tokens, index, ...rest);
  return label ? `<p class="block-label">${label}</p>\n${block}` : block;
};

// The HTML of an explanation's Markdown.
export function explanationHtml(text) {
  return markdown.render(text);
}
