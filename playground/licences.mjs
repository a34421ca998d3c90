// The licences of the npm packages bundled into the page's script, read
// from esbuild's metafile of the bundle: each package that gave the bundle
// a file, with its version, its licence's name and the text of its licence
// file, for the site to publish beside the script.
//
//   node licences.mjs METAFILE OUTPUT
import { readdirSync, readFileSync, writeFileSync } from "node:fs";
import { join, resolve } from "node:path";

const [metafile, output] = process.argv.slice(2);
if (!metafile || !output) throw new Error("usage: node licences.mjs METAFILE OUTPUT");

// The package folder of a bundled file: the path up to the last
// node_modules/NAME or node_modules/@SCOPE/NAME.
const PACKAGE_FOLDER = /^(.*node_modules\/(?:@[^/]+\/)?[^/]+)\//;

// esbuild names the inputs relative to the folder it ran in, which is the
// one this runs in too.
const folders = new Set();
for (const input of Object.keys(JSON.parse(readFileSync(metafile, "utf8")).inputs)) {
  const match = PACKAGE_FOLDER.exec(input);
  if (match) folders.add(resolve(match[1]));
}

function licenceText(folder) {
  const file = readdirSync(folder).find((name) => /^(licen[cs]e|copying)(\.|$)/i.test(name));
  return file ? readFileSync(join(folder, file), "utf8").trim() : "(the package carries no licence file)";
}

const entries = [...folders].sort().map((folder) => {
  const { name, version, license } = JSON.parse(readFileSync(join(folder, "package.json"), "utf8"));
  return `${name} ${version} (${license})\n\n${licenceText(folder)}\n`;
});
writeFileSync(output,
  "The page's script bundles these npm packages; their licences follow.\n\n" +
  entries.join(`\n${"-".repeat(72)}\n\n`));
