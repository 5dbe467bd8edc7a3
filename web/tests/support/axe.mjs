// axe-core run on a page as it stands, its violations each as "rule: the elements it names".
import { readFile } from 'node:fs/promises';
import { createRequire } from 'node:module';

let axeSource = null;

export async function axeViolations(page) {
    axeSource ??= await readFile(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
    await page.evaluate(axeSource);
    const { violations } = await page.evaluate(() => window.axe.run(document));
    return violations.map(
        (violation) => `${violation.id}: ${violation.nodes.map((node) => node.target.join(' ')).join(', ')}`,
    );
}
