// The code editor of a console exercise's page: CodeMirror 6 with C++
// highlighting, line numbers, undo and search, its labels in Polish, bundled
// by esbuild into the classic script editor.js (a page opened from a disk may
// not load modules). It defines window.SourceEditor for source_page.js.
//
// The editor stands in a shadow root of its holder: there CodeMirror's styles
// go in a constructed style sheet, which the pages' Content-Security-Policy
// allows (in the document they would need an inline <style>).
import { EditorView, basicSetup } from 'codemirror';
import { EditorState, StateEffect, StateField, RangeSetBuilder } from '@codemirror/state';
import { Decoration } from '@codemirror/view';
import { indentWithTab } from '@codemirror/commands';
import { keymap } from '@codemirror/view';
import { cpp } from '@codemirror/lang-cpp';
import { HighlightStyle, syntaxHighlighting } from '@codemirror/language';
import { tags } from '@lezer/highlight';

// CodeMirror's own phrases, in Polish (what a screen reader and a pupil meet).
const PHRASES = {
  'Find': 'Znajdź',
  'Replace': 'Zamień',
  'next': 'następne',
  'previous': 'poprzednie',
  'all': 'wszystkie',
  'match case': 'wielkość liter',
  'by word': 'całe słowa',
  'regexp': 'wyrażenie regularne',
  'replace': 'zamień',
  'replace all': 'zamień wszystkie',
  'close': 'zamknij',
  'Go to line': 'Przejdź do wiersza',
  'go': 'idź',
  'Folded lines': 'Zwinięte wiersze',
  'Unfolded lines': 'Rozwinięte wiersze',
  'to': 'do',
  'folded code': 'zwinięty kod',
  'unfold': 'rozwiń',
  'Fold line': 'Zwiń wiersz',
  'Unfold line': 'Rozwiń wiersz',
  'Selection deleted': 'Zaznaczenie usunięte',
  'Control character': 'Znak sterujący',
  'current match': 'bieżące dopasowanie',
  'on line': 'w wierszu',
  'replaced match on line $': 'zamieniono dopasowanie w wierszu $',
  'replaced $ matches': 'zamieniono dopasowań: $',
};

// The lines the compiler found fault with, marked until the text changes.
const setMarked = StateEffect.define();
const marked = StateField.define({
  create: () => Decoration.none,
  update(lines, transaction) {
    if (transaction.docChanged) lines = Decoration.none;
    for (const effect of transaction.effects) if (effect.is(setMarked)) lines = effect.value;
    return lines;
  },
  provide: (field) => EditorView.decorations.from(field),
});

// The colours of the site's highlighted sources (highlight.js's a11y-light),
// each legible on white at WCAG's AA.
const colours = HighlightStyle.define([
  { tag: [tags.comment, tags.lineComment, tags.blockComment], color: '#696969' },
  { tag: [tags.keyword, tags.controlKeyword, tags.operatorKeyword, tags.modifier, tags.definitionKeyword], color: '#7928a1' },
  { tag: [tags.string, tags.special(tags.string), tags.character], color: '#008000' },
  { tag: [tags.number, tags.bool, tags.null, tags.typeName, tags.standard(tags.typeName), tags.processingInstruction, tags.meta], color: '#aa5d00' },
  { tag: [tags.function(tags.variableName), tags.function(tags.definition(tags.variableName)), tags.macroName], color: '#007faa' },
  { tag: tags.invalid, color: '#d91e18' },
]);

// The site's look: its border, its focus ring, its monospace font, and the
// marked lines.
const look = EditorView.theme({
  '&': { border: '1px solid #c8c8c8', borderRadius: '0.4rem', fontSize: '0.9rem', background: '#ffffff', color: '#545454' },
  '&.cm-focused': { outline: '3px solid #0b57b0', outlineOffset: '2px' },
  '.cm-scroller': {
    fontFamily: 'ui-monospace, "DejaVu Sans Mono", Menlo, Consolas, monospace',
    minHeight: '12em',
    maxHeight: '75vh',
    lineHeight: '1.5',
  },
  '.cm-gutters': { color: '#595959' },
  '.cm-diagnostic-error': { background: '#fff0ed', boxShadow: 'inset 4px 0 #d91e18' },
  '.cm-diagnostic-warning': { background: '#fffbe6', boxShadow: 'inset 4px 0 #aa5d00' },
});

function create(holder, text, label, onChange) {
  const root = holder.attachShadow({ mode: 'open' });
  const view = new EditorView({
    parent: root,
    root,
    state: EditorState.create({
      doc: text,
      extensions: [
        basicSetup,
        // Tab indents; Escape, then Tab, leaves the editor (CodeMirror's own rule).
        keymap.of([indentWithTab]),
        cpp(),
        syntaxHighlighting(colours),
        look,
        marked,
        EditorState.phrases.of(PHRASES),
        // A tab stop of its own, which the scrolled region holds.
        EditorView.contentAttributes.of({ 'aria-label': label, tabindex: '0' }),
        EditorView.updateListener.of((update) => {
          if (update.docChanged) onChange(update.state.doc.toString());
        }),
      ],
    }),
  });
  return {
    view,
    text: () => view.state.doc.toString(),
    setText(value) {
      view.dispatch({ changes: { from: 0, to: view.state.doc.length, insert: value } });
    },
    // Puts the cursor on a line and column (from 1), scrolled into view.
    goTo(line, column) {
      const doc = view.state.doc;
      const at = doc.line(Math.min(Math.max(line, 1), doc.lines));
      const pos = Math.min(at.from + Math.max(column, 1) - 1, at.to);
      view.dispatch({ selection: { anchor: pos }, scrollIntoView: true });
      view.focus();
    },
    // Marks the lines (from 1) the compiler named, errors and warnings apart.
    mark(lines) {
      const doc = view.state.doc;
      const builder = new RangeSetBuilder();
      const sorted = lines.filter((l) => l.line >= 1 && l.line <= doc.lines).sort((a, b) => a.line - b.line);
      let last = 0;
      for (const l of sorted) {
        if (l.line === last) continue;
        last = l.line;
        builder.add(doc.line(l.line).from, doc.line(l.line).from, Decoration.line({ class: 'cm-diagnostic-' + l.kind }));
      }
      view.dispatch({ effects: setMarked.of(builder.finish()) });
    },
  };
}

window.SourceEditor = { create };
